#pragma once
// The repeated groups of a pay-data record that the UniEmens file writes one element at a time:
// the weeks (numbered fields TRPROSETn, TRTIPCOPn, TRCODEVEn_m), the credited differences
// (TRACCEVEm, TRACCDIFm, TRACCSETm), the contributions paid abroad of the tele_p record
// (TPESTTIPn ...) and the company's authorisation codes (ATCODAUT1..4). Each routine copies one
// repetition into the first slot of the engine's working record and exports the element and its
// children by name; the caller holds its family's re-entrancy flag meanwhile, so that the handler
// lets these exports through.

#include <string>
#include <string_view>
#include <vector>

#include "platform/toolbox/ais_record.hpp"
#include "platform/xml/motore_esportazione_xml.hpp"

namespace kal::desk {

// Exports week n (1 to 6) of the pay-data record `sorgente` with the element suffix ("Retr",
// "RetrMP", "Domic", "CIG"): nothing when its week number is empty.
void sbEsportaSettimana(xml::MotoreEsportazioneXml& motore, const toolbox::AISRecord& sorgente,
                        std::string_view suffisso, int n);

// The event codes a wage-supplement week declares for its code: "COS" stands for both the
// ordinary and the extraordinary supplement; codes other than CGO, CGS, CGD, SOL give none.
std::vector<std::string> fnCodiciEventoSettimanaCIG(std::string_view codice);

// True for an event code that credits a difference of pay (not a number of weeks): every code
// but those beginning with "MB", "PB" or "TB" and the codes "QB5" and "XB3".
bool fnCodiceDifferenzaAccredito(std::string_view codice);

// Exports the credited differences of `sorgente` for the section "DifferenzeAccredito" + suffix:
// one element per non-empty repetition, up to the section's occurrences. `sportivo`: the worker
// is a sports or entertainment worker, whose pay-data weeks are credited as days. A code that
// credits a difference but carries no amount is not written (the element would have no
// content): the codes left out are returned, for the caller to report.
std::vector<std::string> sbEsportaDifferenzeAccredito(xml::MotoreEsportazioneXml& motore,
                                                      const xml::SezioneEsportazione& sezione,
                                                      const toolbox::AISRecord& sorgente,
                                                      bool sportivo);

// Exports the contributions paid abroad of the tele_p record `sorgente` ("Partita" or
// "PartitaMP"), one element per non-empty repetition.
void sbEsportaPartite(xml::MotoreEsportazioneXml& motore, const xml::SezioneEsportazione& sezione,
                      const toolbox::AISRecord& sorgente);

// The two-character authorisation codes of the company record, in order (the last one of one
// character when the joined text has an odd length).
std::vector<std::string> fnCodiciAutorizzazione(const toolbox::AISRecord& atele);
// Exports one "CA" element per code, through engine record 3.
void sbEsportaCodiciAutorizzazione(xml::MotoreEsportazioneXml& motore,
                                   const xml::SezioneEsportazione& sezione,
                                   const toolbox::AISRecord& atele);

}  // namespace kal::desk
