#pragma once

// Everything that a scene file builds with.

#include "Common/System/SceneName.h"
#include "Common/Ui/Inputs.h"
#include "Common/Ui/Lists.h"
#include "Common/Ui/Modal.h"
#include "Common/Ui/Page.h"
#include "Common/Ui/tScrollText.h"
