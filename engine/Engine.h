#pragma once

// All of the engine that a screen needs. For source files: a header includes only what it uses.

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Animation.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/DigitLabel.h"
#include "engine/render/Label.h"
#include "engine/render/NineSlice.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ScrollView.h"
