#pragma once
// Gives a control its dialog item id, also as its object name, so that records, handlers and
// tests find it by the id.

#include "ui/dialogs/FieldBinding.h"
#include "widgets/DialogItem.h"
