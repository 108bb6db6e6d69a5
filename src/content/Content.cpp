#include "framework/Game.h"
