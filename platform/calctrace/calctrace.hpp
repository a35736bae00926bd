#pragma once
// The calculation log of the payslip engines, all of it.

#include "platform/calctrace/archivio_log.hpp"
#include "platform/calctrace/area_lavoro_log.hpp"
#include "platform/calctrace/log_calcoli_arg.hpp"
#include "platform/calctrace/log_calcoli_binding.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/calctrace/passi_log.hpp"
#include "platform/calctrace/record_log.hpp"
#include "platform/calctrace/testi_log.hpp"
