#pragma once
// The code tables of a calendar day's events in the UniEmens file: which event codes carry a CIG
// event identifier and which carry additional information, and the kind the additional
// information is declared with.

#include <string>
#include <string_view>

namespace kal::desk {

// The wage-supplement event codes: their days carry the CIG event's identifier.
bool fnIsEventoCig(std::string_view codice);
// The event codes whose days carry additional information; some only from a reference month of
// the calendar day on.
bool fnIsEventoConInfoAggiuntive(std::string_view codice, long annoRif, long meseRif);
// The kind written with a day's additional information, from the identifier kind of the event
// slot and its code: kind "C" gives "CM" for codes MV6, MV7 and MV8 and "CF" for the others, kind
// "M" gives "CM" for those three codes, kind "D" gives "DT"; otherwise the mapped value stays.
std::string fnTipoInfoAggEvento(std::string_view tipo, std::string_view codice,
                                const std::string& mappato);

}  // namespace kal::desk
