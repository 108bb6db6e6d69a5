#pragma once

#include "content/kit/Model.h"

/// Furniture and dressing. A prop stands on the origin with its front to -z, and brings its collider. To back one onto
/// a left wall give it a yaw of -90, and 90 for a right one.
namespace Cellblock::Props {

inline constexpr float k_SeatHeight = 0.4f, k_TableHeight = 0.75f, k_MattressHeight = 0.5f; ///< metres, to the top

/// 1.1 m wide and 2.2 m long, with the pillow at +z.
void Bed(Model i_Model, Color i_Blanket = Palette::k_Danger);
void Bunk(Model i_Model, Color i_Lower = Palette::k_Danger, Color i_Upper = Palette::k_Guard);
/// Its back is 0.4 m behind the origin.
void Toilet(Model i_Model);
void Table(Model i_Model, Vec2 i_Size = {1.4f, 0.8f}, Color i_Top = Palette::k_Wood);
/// With a bench along each side.
void CanteenTable(Model i_Model, float i_Length = 2.4f);
void Bench(Model i_Model, float i_Length = 1.8f, Color i_Seat = Palette::k_Wood);
void Stool(Model i_Model);
void Chair(Model i_Model, Color i_Color = Palette::k_Wood);
/// Each 0.55 m wide and 0.5 m deep.
void Lockers(Model i_Model, int i_Count = 3, Color i_Color = Palette::k_Guard);
/// 1.6 m wide and 0.5 m deep, with boxes and tins.
void Shelves(Model i_Model);
void Crate(Model i_Model, float i_Side = 0.8f);
void Carton(Model i_Model, Vec3 i_Size = {0.6f, 0.45f, 0.5f});
void Barrel(Model i_Model, Color i_Color = Palette::k_Guard);
void Bin(Model i_Model);
void MopBucket(Model i_Model);
/// A pail of soapy water, its handle raised: the handle's top is at k_BucketHandle.
void Bucket(Model i_Model, Color i_Color = Palette::k_Water);
inline constexpr Vec3 k_BucketHandle{0, 0.52f, 0};
void WetFloorSign(Model i_Model);
void TrafficCone(Model i_Model);
void PottedPlant(Model i_Model);
void WaterCooler(Model i_Model);
void VendingMachine(Model i_Model);
void LaundryCart(Model i_Model);
/// Set into the floor.
void Drain(Model i_Model);

// Small things, without colliders.
void Mug(Model i_Model, Color i_Color = Palette::k_Paper);
void Books(Model i_Model);
void FoodTray(Model i_Model);
void Doughnut(Model i_Model, Color i_Icing = Palette::k_Pink);
/// 0.5 m long and facing -x, with its middle on the origin.
void RubberDuck(Model i_Model);
void Dumbbell(Model i_Model);

// Outdoors.
void Tree(Model i_Model);
void Bush(Model i_Model);
void LampPost(Model i_Model);
void BasketballHoop(Model i_Model);
void Watchtower(Model i_Model);

} // namespace Cellblock::Props
