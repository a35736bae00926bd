/*
 * Takes the month's INPS base and withholding from the payslips of the same person's other
 * employee codes and writes them on the payslip in work; it also wraps the two variants of the
 * 2022 recovery. Both figures come from one helper that first collects the other codes from the
 * employee archive, then scans each code's payslips with a callback adding into a single pair of
 * totals. Nothing is kept between calls, so the base and the withholding each repeat the whole
 * reading.
 */
#include "payslip_engine/contributi/inps_altri_rapporti.hpp"

#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/causali/impostazione_righe.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contributi/recupero_esonero_2022.hpp"
#include "payslip_engine/testata/rapporti_lavoratore.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
using core::Dec;

// The calculation-log field of the payslip's contribution base.
constexpr int LOG_IMPONIBILE_PREVIDENZIALE = 10;
constexpr int TIPO_DECIMALE = 5;
constexpr int VAI_AVANTI = 1;

// The company number is padded to four digits: company 12 with "dip" gives "/usr/pag/0012/dip".
std::string percorsoAzienda(int azienda, const char* archivio) {
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/%s", azienda, archivio);
    return percorso;
}

LogCalcoliArg campoLog(const pds::Campo& c) {
    return {c.offset, 0, calclog::ARG_NUMERO};
}

struct Totali {
    Dec imponibile;
    Dec contributo;
};

// Reader callback; `dati` must point to a Totali. The base field depends on the kind, while the
// withholding is read from the same field for every kind.
int sommaBusta(char* busta, void* dati) {
    auto* t = static_cast<Totali*>(dati);
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    t->imponibile += pds::dec(busta, genere == 'A' || genere == 'B' ? bu::BU_IMPONIBILE_CONTRIBUTI
                                                                    : bu::BU_IMPORTO_CESSAZIONE);
    t->contributo += pds::dec(busta, bu::BU_RITENUTE_INPS);
    return VAI_AVANTI;
}

// The month's totals of the payslips of the person's other employee codes in the company.
Totali totaliAltriRapporti(const char* ditta, const char* anagrafica, const char* busta) {
    Totali t;
    const std::string_view persona = pds::testo(anagrafica, dip::DIP_CODICE_LAVORATORE);
    // A blank code identifies nobody: searching with it would join unrelated workers who also have
    // none, so the totals stay empty.
    if (persona.find_first_not_of(' ') == std::string_view::npos) return t;
    const int azienda = pds::intero(ditta, pds::ditte::DT_DITTA);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int dipendente = pds::intero(anagrafica, dip::DIP_NUMERO);
    std::vector<int> altri;
    {
        isam::ArchivioAperto dipendenti(percorsoAzienda(azienda, "dip"), 'r', 'm');
        if (!dipendenti || dipendenti.selezionaChiave(dip::CHIAVE_LAVORATORE) != 0) return t;
        fnScorriRapportiLavoratore(dipendenti, anno, persona, [&](const char* r) {
            const int altro = pds::intero(r, dip::DIP_NUMERO);
            // The payslip's own code is left out, or its figures would be added to themselves:
            // with codes 12, 40 and 57 and a payslip of 40, only 12 and 57 are read.
            if (altro != dipendente) altri.push_back(altro);
        });
    }
    const std::string buste = percorsoAzienda(azienda, "buste");
    // The month is passed as both first and last, and all codes add into the same `t`.
    for (const int altro : altri)
        labor::files::fnLAVFunzioneStandardLetturaBusteExW32(
            buste.c_str(), anno, mese, altro, "ABCIL", 0, mese, ' ', 0, 0, sommaBusta, &t);
    return t;
}

}  // namespace

void sbImponibileINPSAltriRapporti(CalcoloBustaContext* ctx, const char* ditta,
                                   const char* anagrafica, char* busta, char* altriDati,
                                   char* nuovoConguaglio) {
    (void)altriDati;
    (void)nuovoConguaglio;
    const Totali t = totaliAltriRapporti(ditta, anagrafica, busta);
    // Done before the zero test, so a worker without amounts elsewhere ends with an empty base and
    // not with the one left by an earlier calculation.
    cfinit_log(ctx, LOG_IMPONIBILE_PREVIDENZIALE, "", busta,
               campoLog(bu::BU_IMPONIBILE_PREVIDENZIALE), bu::BU_IMPONIBILE_PREVIDENZIALE.lunghezza,
               TIPO_DECIMALE);
    if (t.imponibile.zero()) return;
    char importo[7];
    t.imponibile.salva(importo, 7);
    static const char descrizione[] = "Imponibile INPS altri rapporti";
    movebyte_log(ctx, LOG_IMPONIBILE_PREVIDENZIALE, "", busta,
                 campoLog(bu::BU_IMPONIBILE_PREVIDENZIALE), importo,
                 {0, calclog::handleTesto(descrizione), calclog::ARG_TESTO},
                 bu::BU_IMPONIBILE_PREVIDENZIALE.lunghezza);
}

// Overwrites the withholding even when the total is zero, and writes no log. Withholdings of
// 120.50 and 30.00 on two other payslips give 150.50.
void sbContributoINPSAltriRapporti(CalcoloBustaContext* ctx, const char* ditta,
                                   const char* anagrafica, char* busta, char* altriDati,
                                   char* nuovoConguaglio) {
    (void)ctx;
    (void)altriDati;
    (void)nuovoConguaglio;
    pds::setDec(busta, bu::BU_RITENUTE_INPS,
                totaliAltriRapporti(ditta, anagrafica, busta).contributo);
}

int sbCalcoloPosizione2AltreAziendeA(CalcoloBustaContext* ctx, const char* ditta,
                                     const char* anagrafica, char* busta, char* /*altriDati*/,
                                     char* nuovoConguaglio) {
    const int esito =
        fnRecuperoEsonero2022AltreAziende(ctx, ditta, anagrafica, busta, nuovoConguaglio, false);
    // Only a negative result is reported as a failure: -2 becomes 1, while 0 and positive values
    // become 0.
    return esito < 0 ? 1 : 0;
}

// Same mapping of the result as variant A; the last argument alone selects the other group of
// rows.
int sbCalcoloPosizione2AltreAziendeB(CalcoloBustaContext* ctx, const char* ditta,
                                     const char* anagrafica, char* busta, char* /*altriDati*/,
                                     char* nuovoConguaglio) {
    const int esito =
        fnRecuperoEsonero2022AltreAziende(ctx, ditta, anagrafica, busta, nuovoConguaglio, true);
    return esito < 0 ? 1 : 0;
}

}  // namespace kal::payslip
