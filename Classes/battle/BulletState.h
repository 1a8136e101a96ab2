// The flight states of a projectile.
#pragma once

enum class BulletState { IDLE = 0, FLYING = 1, HIT = 2 };
