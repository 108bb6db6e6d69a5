#pragma once

#include "content/kit/Cameras.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace Cellblock {

class BusEnterJail;

/// The view on which the drive-in's camera comes to rest.
Shot DriveInLastShot();

/// The level's root animation: the convoy waits at a red light, and on "RunToJail" drives in through the gate with the
/// camera circling it. It moves the objects "Bus", "LeadCar", "TailCar" and "CameraCarrier", the gate, the traffic
/// light and the "Sky".
Animator& AddDriveIn(BusEnterJail& io_Level);

} // namespace Cellblock
