// The load dialogs select a field's text on a click as every dialog does.
#pragma once

#include "core/ui/SelectAllOnClick.h"
