#include "filing_engine/tfr_funds/retribuzione_cassa_edile_teorica.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

#include "filing_engine/calendar/giorni_teorici_mese.hpp"
#include "filing_engine/calendar/riproporzione_importo.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/tfr_funds/contributi_cassa_edile.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabcae.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/regime_cassa_edile.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace dp = pds::dip;
namespace tc = pds::tabcae;
namespace lf = labor::files;

constexpr int LD = 7;
constexpr int NUMERO_VOCI = 40;
constexpr int LUNGHEZZA_RECORD = 2048;
constexpr const char* TABCAE = "/usr/pag/base/tabcae";
// Run parameters.
constexpr int PAR_ANNO = 19;
constexpr int PAR_MESE = 21;
// Payslip: the four pay elements in the order the mask names them.
constexpr int BU_ELEMENTI[] = {122, 136, 143, 129};
// Pay-item definition: month-bound flag, fund class byte and the fund's own rate of the item.
constexpr int CA_VOCE_MENSILE = 575;
constexpr int CA_CLASSE_CASSA_EDILE = 108;
constexpr int CA_ALIQUOTA_CASSA_EDILE = 109;
// Main fund table record: the rate of the fund payments under the new computation.
constexpr int TCE_ALIQUOTA_VERSAMENTI = 1902;
// Scale record of the theoretical pay: the additional payslip's full-month amount.
constexpr int SCALA_MESE_INTERO = 2069;
// Share of the fund payments counted in the pay.
constexpr Dec QUOTA_VERSAMENTI = Dec::daScalato(15000);  // 0.15

Dec dec(const char* record, int offset) {
    return Dec::carica(record + offset, LD);
}

Dec percento(Dec valore, Dec aliquota) {
    return Dec::dividi(valore * aliquota, Dec::daIntero(100));
}

bool classeAmmessa(char classe, char byteCausa) {
    if (classe == 'A') return byteCausa == '1' || byteCausa == '3' || byteCausa == '4';
    return byteCausa == '1' || byteCausa == '2';
}

bool leggiTabella(int codice, char tipo, std::vector<char>& record) {
    record.assign(static_cast<std::size_t>(tc::tracciato.lunghezza), ' ');
    return labor::svc4::LeggiArchivioLire_Euro(codice, 0, tipo, TABCAE, record.data(), 1) == 1;
}

// Whether the payslip's fund contributions follow the new computation: by its building-fund
// data, or by the payslip itself when it has none.
bool calcoloNuovo(const char* recordAzienda, const char* busta) {
    std::vector<char> dati(lf::LUNGHEZZA_RECORD_BUSTECE, 0);
    if (lf::fnLAVAccessoDatiArchivioBusteCE_W32(busta, dati.data(), lf::MODO_LEGGI_ESTESO, 0) !=
            0 ||
        dati[0] == ' ' || dati[0] == '\0') {
        std::fill(dati.begin(), dati.end(), 0);
        std::memcpy(dati.data(), busta, lf::LUNGHEZZA_RECORD_BUSTA);
    }
    return labor::svc5::fnIsNewCalcoloContributiCassaEdile_W32(
               dati.data(), core::caricaInt16(recordAzienda + pds::ditte::DT_DITTA.offset)) != 0;
}

// The items of the payslip of row type `riga` whose definition is read and passes `ammessa`,
// their amounts at 970 summed.
template <class Filtro>
Dec sommaVoci(const char* vociBusta, char riga, Filtro ammessa) {
    Dec somma;
    std::vector<char> causa(LUNGHEZZA_RECORD, ' ');
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int codice = core::caricaInt16(vociBusta + cb::CB_CODICE.offset + 2 * i);
        if (codice < 1) break;
        if (vociBusta[cb::CB_SEGNO.offset + i] != riga) continue;
        if (fnLeggiCausa(codice, causa.data()) != 1 || !ammessa(causa.data())) continue;
        somma += dec(vociBusta, cb::CB_IMPORTO.offset + LD * i);
    }
    return somma;
}

}  // namespace

void sbImportoElementiCassaEdile(const char* parametri, const char* recordAzienda,
                                 const char* dipendente, const char* busta, const char* vociBusta,
                                 char* risultato, char classe, const char* maschera) {
    if (risultato == nullptr) return;
    Dec().salva(risultato, LD);
    if (parametri == nullptr || recordAzienda == nullptr || dipendente == nullptr ||
        busta == nullptr || vociBusta == nullptr || maschera == nullptr ||
        std::strlen(maschera) < 6)
        return;
    Dec elementi;
    for (int k = 0; k < 4; ++k)
        if (maschera[k] == '1') elementi += dec(busta, BU_ELEMENTI[k]);
    if (maschera[4] == '1')
        elementi += sommaVoci(vociBusta, 'T', [classe](const char* causa) {
            return classeAmmessa(classe, causa[CA_CLASSE_CASSA_EDILE]);
        });

    if (!elementi.zero()) {
        // The elements are paid for the payslip's days: brought to the month's worked days and
        // hours, then to the payslip's period when it does not cover the declaration month.
        int lavorati = 0, periodo = 0;
        char oreLavorate[LD], orePeriodo[LD], giorniLavorati[LD], giorniPeriodo[LD];
        sbGiorniTeoriciMese(parametri, recordAzienda, dipendente, busta, &lavorati, &periodo,
                            oreLavorate, orePeriodo);
        Dec::daIntero(lavorati).salva(giorniLavorati, LD);
        Dec::daIntero(periodo).salva(giorniPeriodo, LD);
        char importo[LD];
        elementi.salva(importo, LD);
        sbRiproporzionaImporto(dipendente, busta, nullptr, importo,
                               dipendente + dp::DIP_ORE_MENSILI.offset, giorniLavorati,
                               dipendente + dp::DIP_ORE_TEMPO_PIENO.offset, oreLavorate,
                               busta + bu::BU_ORE.offset);
        const int anno = core::caricaInt16(parametri + PAR_ANNO);
        const int mese = core::caricaInt16(parametri + PAR_MESE);
        const int32_t primo = core::numeroGiorno(anno, mese, 1);
        const int32_t ultimo = core::numeroGiorno(anno, mese, core::giorniNelMese(anno, mese));
        if (core::caricaInt32(busta + bu::BU_PERIODO_INIZIO.offset) != primo ||
            core::caricaInt32(busta + bu::BU_PERIODO_FINE.offset) != ultimo)
            sbRiproporzionaImporto(dipendente, busta, nullptr, importo, giorniLavorati,
                                   giorniPeriodo, oreLavorate, orePeriodo, nullptr);
        elementi = Dec::carica(importo, LD);
    }
    if (maschera[5] == '1')
        elementi += sommaVoci(vociBusta, 'C', [classe](const char* causa) {
            return causa[CA_VOCE_MENSILE] == 'S' &&
                   classeAmmessa(classe, causa[CA_CLASSE_CASSA_EDILE]);
        });
    elementi.salva(risultato, LD);
}

void sbRetribuzioneCassaEdile(const char* parametri, const char* recordAzienda,
                              const char* dipendente, const char* busta, const char* vociBusta,
                              char* risultato, const char* ore, const char* scala) {
    if (risultato == nullptr) return;
    Dec().salva(risultato, LD);
    if (parametri == nullptr || recordAzienda == nullptr || dipendente == nullptr ||
        busta == nullptr || vociBusta == nullptr)
        return;
    const int codice = core::caricaInt16(busta + bu::BU_110.offset);
    std::vector<char> principale, secondo;
    if (codice == 0 || !leggiTabella(codice, tc::TIPO_PRINCIPALE, principale) ||
        !leggiTabella(codice, tc::TIPO_SECONDO, secondo))
        return;

    char elementiG[LD], elementiA[LD] = {};
    sbImportoElementiCassaEdile(parametri, recordAzienda, dipendente, busta, vociBusta, elementiG,
                                'G', "111111");
    const bool nuovo = calcoloNuovo(recordAzienda, busta);
    if (!nuovo)
        sbImportoElementiCassaEdile(parametri, recordAzienda, dipendente, busta, vociBusta,
                                    elementiA, 'A', "111111");

    Dec fondo;
    if (principale[tc::TCE_MAGGIORAZIONE.offset] == 'S') {
        if (nuovo) {
            if (scala != nullptr)
                fondo = percento(dec(scala, SCALA_MESE_INTERO),
                                 dec(principale.data(), TCE_ALIQUOTA_VERSAMENTI));
        } else {
            char versamenti[LD] = {};
            fnContributiCassaEdileImporto(recordAzienda, dipendente, busta, principale.data(),
                                          elementiA, versamenti, ore,
                                          dipendente + dp::DIP_ORE_GIORNALIERE.offset, 'P', 1);
            fondo = Dec::carica(versamenti, LD) * QUOTA_VERSAMENTI;
        }
    }
    Dec aggiuntiva = dec(secondo.data(), tc::TCE3_PERC_AGGIUNTIVA.offset);
    if (aggiuntiva.zero()) aggiuntiva = dec(principale.data(), tc::TCE_PERC_AGGIUNTIVA.offset);
    fondo += percento(Dec::carica(elementiG, LD),
                      dec(principale.data(), tc::TCE_PERC_GRATIFICA.offset) + aggiuntiva);

    // The items the fund raises by their own rate.
    std::vector<char> causa(LUNGHEZZA_RECORD, ' ');
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int voce = core::caricaInt16(vociBusta + cb::CB_CODICE.offset + 2 * i);
        if (voce < 1) break;
        if (fnLeggiCausa(voce, causa.data()) != 1) continue;
        if (vociBusta[cb::CB_SEGNO.offset + i] != 'T' && causa[CA_VOCE_MENSILE] != 'S') continue;
        const char classeFondo = causa[CA_CLASSE_CASSA_EDILE];
        const Dec aliquota = dec(causa.data(), CA_ALIQUOTA_CASSA_EDILE);
        if ((classeFondo != '4' && classeFondo != '5') || aliquota.zero()) continue;
        fondo += percento(dec(vociBusta, cb::CB_IMPORTO.offset + LD * i), aliquota);
    }
    fondo.salva(risultato, LD);
}

}  // namespace kal::filing
