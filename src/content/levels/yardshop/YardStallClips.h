#pragma once

#include "framework/Game.h"

namespace Cellblock {

class CharacterController;
class YardShopSeller;

/// The seller leans on his counter; "GetOut" waves a stranger off with a jerk of the thumb, and "Welcome" opens his
/// arms to a member.
void AddSellerActing(CharacterController& io_Seller);
/// Greets a member who has come to shop, with a bubble over his head.
void WelcomeCustomer(YardShopSeller& io_Seller);

} // namespace Cellblock
