#pragma once
// The average workforce of the six months before a month, by which a solidarity fund chooses its
// band: the platform's look-up, which the payslip engine shares.

#include "platform/labor/forza_media_fondo.hpp"

namespace kal::filing {

using labor::fnElaboraPosizioniINPSAzienda;
using labor::LUNGHEZZA_RIGHE_FORZA_MEDIA;

}  // namespace kal::filing
