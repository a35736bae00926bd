#pragma once
// Every call of the base library, for the routines that use many of them.

#include "platform/base/aritmetica.hpp"
#include "platform/base/arrotondamento.hpp"
#include "platform/base/campi.hpp"
#include "platform/base/date.hpp"
#include "platform/base/file.hpp"
#include "platform/base/impostazioni.hpp"
#include "platform/base/memoria.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/base/testi.hpp"
#include "platform/base/verifica_archivio.hpp"
#include "platform/base/visualizzazione_euro.hpp"
