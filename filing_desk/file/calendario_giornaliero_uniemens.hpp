#pragma once
// The daily calendar of a pay-data element in the UniEmens file: one Giorno per day record of
// the company's tele_cg that belongs to the pay-data record being exported ("A" days of the
// ordinary declaration, "U" days of the UniEmens-CIG flow), each with its day number, whether it
// was worked, its coverage type and up to three events. The days are loaded one at a time into
// the engine's record 15, which the map binds the day's elements to; the template binds the
// events to slot 1, so a later slot is moved into slot 1 before it is written.

#include <string>
#include <string_view>

#include "platform/toolbox/ais_record.hpp"
#include "platform/xml/motore_esportazione_xml.hpp"

namespace kal::desk {

// Work kinds whose unworked days without a coverage type are declared with coverage "0" in the
// UniEmens-CIG flow: "SC", "SY", "SR", "SX", "SI", "ST" and "SZ" in TRRTIPLAV.
bool fnIsTipoLavoroCoperturaZero(const toolbox::AISRecord& record);

// The UniEmens-CIG calendar of the pay-data record: the current month ("C", the record's year and
// month) and then the following one ("P"), the first that holds a day. `giorno` is a day record
// bound to the open tele_cg. True with the month letter, year and month when found; the outputs
// are left alone otherwise.
bool fnCercaCalendarioUniemensCig(toolbox::AISRecord& giorno,
                                  const toolbox::AISRecord& datiRetributivi, std::string& lettera,
                                  long& anno, long& mese);

// Writes one day: "GiornoRetr" + suffix, then "GG", "Lavorato", "TipoCoperturaGiorn" and one
// "EventoGiorn" per filled event slot, each with the same suffix ("" or "MP").
void sbEsportaGiornoCalendario(xml::MotoreEsportazioneXml& motore, const toolbox::AISRecord& giorno,
                               std::string_view suffisso, bool uniemensCig);

// Writes every day of the pay-data record for the element "GiornoRetr" or "GiornoRetrMP"
// (previous month: the "P" days), in day order. `giorno` is a day record bound to the open
// tele_cg; a record with day 0 is not a day.
void sbEsportaGiorniCalendario(xml::MotoreEsportazioneXml& motore, toolbox::AISRecord& giorno,
                               const toolbox::AISRecord& datiRetributivi,
                               std::string_view nomeSezione, bool uniemensCig);

}  // namespace kal::desk
