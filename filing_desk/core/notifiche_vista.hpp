#pragma once
// The two callbacks a look-up view hands its records and lines to: a record filter, asked for
// every record read whether it is listed, and a line filler, asked for every line shown so that it
// can write the extra display columns after the record image. They are the look-up view's own.

#include "platform/ui/vista_tabella.hpp"

namespace kal::desk {

using ui::IFillLineNotify;
using ui::IRecordRead;

}  // namespace kal::desk
