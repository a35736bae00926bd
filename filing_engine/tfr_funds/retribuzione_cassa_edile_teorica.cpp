#include "filing_engine/tfr_funds/retribuzione_cassa_edile_teorica.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

#include "filing_engine/calendar/contributi_cassa_edile.hpp"
#include "filing_engine/calendar/giorni_teorici_mese.hpp"
#include "filing_engine/calendar/riproporzione_importo.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/scala_retribuzione.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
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
constexpr const char* TABCAE = "/usr/pag/base/tabcae";
namespace ca = pds::causa;

// Payslip: the four pay elements in the order the mask names them.
constexpr const pds::Campo* BU_ELEMENTI[] = {&bu::BU_PAGA_BASE, &bu::BU_CONTINGENZA, &bu::BU_SCATTI,
                                             &bu::BU_SUPERMINIMO};
// Share of the fund payments counted in the pay.
constexpr Dec QUOTA_VERSAMENTI = Dec::daScalato(15000);  // 0.15

// The month-bound flag of a pay-item definition ('S').
char voceMensile(const char* causa) {
    return *pds::posto(causa, ca::CA_575);
}

char classeCassaEdile(const char* causa) {
    return *pds::posto(causa, ca::CA_CLASSE_CASSA_EDILE);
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
               dati.data(), pds::intero(recordAzienda, pds::ditte::DT_DITTA)) != 0;
}

// The items of the payslip of row type `riga` whose definition is read and passes `ammessa`,
// their amounts at 970 summed.
template <class Filtro>
Dec sommaVoci(const char* vociBusta, char riga, Filtro ammessa) {
    Dec somma;
    std::vector<char> causa(ca::tracciato.lunghezza, ' ');
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int codice = pds::intero(vociBusta, cb::CB_CODICE, i);
        if (codice < 1) break;
        if (*pds::posto(vociBusta, cb::CB_SEGNO, i) != riga) continue;
        if (fnLeggiCausa(codice, causa.data()) != 1 || !ammessa(causa.data())) continue;
        somma += pds::dec(vociBusta, cb::CB_IMPORTO, i);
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
        if (maschera[k] == '1') elementi += pds::dec(busta, *BU_ELEMENTI[k]);
    if (maschera[4] == '1')
        elementi += sommaVoci(vociBusta, 'T', [classe](const char* causa) {
            return classeAmmessa(classe, classeCassaEdile(causa));
        });

    if (!elementi.zero()) {
        // The elements are paid for the payslip's days: brought to the month's worked days and
        // hours, then to the payslip's period when it does not cover the declaration month.
        int lavorati = 0, periodo = 0;
        char oreLavorate[LD];
        char orePeriodo[LD];
        char giorniLavorati[LD];
        char giorniPeriodo[LD];
        sbGiorniTeoriciMese(parametri, recordAzienda, dipendente, busta, &lavorati, &periodo,
                            oreLavorate, orePeriodo);
        Dec::daIntero(lavorati).salva(giorniLavorati, LD);
        Dec::daIntero(periodo).salva(giorniPeriodo, LD);
        char importo[LD];
        elementi.salva(importo, LD);
        sbRiproporzionaImporto(dipendente, busta, nullptr, importo,
                               pds::posto(dipendente, dp::DIP_ORE_MENSILI), giorniLavorati,
                               pds::posto(dipendente, dp::DIP_ORE_TEMPO_PIENO), oreLavorate,
                               pds::posto(busta, bu::BU_ORE));
        const int anno = pds::intero(parametri, pds::parametri::PAR_ANNO);
        const int mese = pds::intero(parametri, pds::parametri::PAR_MESE);
        const int32_t primo = core::numeroGiorno(anno, mese, 1);
        const int32_t ultimo = core::numeroGiorno(anno, mese, core::giorniNelMese(anno, mese));
        if (pds::data(busta, bu::BU_PERIODO_INIZIO) != primo ||
            pds::data(busta, bu::BU_PERIODO_FINE) != ultimo)
            sbRiproporzionaImporto(dipendente, busta, nullptr, importo, giorniLavorati,
                                   giorniPeriodo, oreLavorate, orePeriodo, nullptr);
        elementi = Dec::carica(importo, LD);
    }
    if (maschera[5] == '1')
        elementi += sommaVoci(vociBusta, 'C', [classe](const char* causa) {
            return voceMensile(causa) == 'S' && classeAmmessa(classe, classeCassaEdile(causa));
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
    const int codice = pds::intero(busta, bu::BU_CODICE_CASSA_EDILE);
    std::vector<char> principale, secondo;
    if (codice == 0 || !leggiTabella(codice, tc::TIPO_PRINCIPALE, principale) ||
        !leggiTabella(codice, tc::TIPO_SECONDO, secondo))
        return;

    char elementiG[LD];
    char elementiA[LD] = {};
    sbImportoElementiCassaEdile(parametri, recordAzienda, dipendente, busta, vociBusta, elementiG,
                                'G', "111111");
    const bool nuovo = calcoloNuovo(recordAzienda, busta);
    if (!nuovo)
        sbImportoElementiCassaEdile(parametri, recordAzienda, dipendente, busta, vociBusta,
                                    elementiA, 'A', "111111");

    Dec fondo;
    if (*pds::posto(principale.data(), tc::TCE_MAGGIORAZIONE) == 'S') {
        if (nuovo) {
            if (scala != nullptr)
                fondo = percento(pds::dec(scala, pds::scala_retribuzione::SR_IMPORTO_MESE),
                                 pds::dec(principale.data(), tc::TCE_ALIQUOTA_VERSAMENTI));
        } else {
            char versamenti[LD] = {};
            fnContributiCassaEdileImporto(recordAzienda, dipendente, busta, principale.data(),
                                          elementiA, versamenti, ore,
                                          pds::posto(dipendente, dp::DIP_ORE_GIORNALIERE), 'P', 1);
            fondo = Dec::carica(versamenti, LD) * QUOTA_VERSAMENTI;
        }
    }
    Dec aggiuntiva = pds::dec(secondo.data(), tc::TCE3_PERC_AGGIUNTIVA);
    if (aggiuntiva.zero()) aggiuntiva = pds::dec(principale.data(), tc::TCE_PERC_AGGIUNTIVA);
    fondo += percento(Dec::carica(elementiG, LD),
                      pds::dec(principale.data(), tc::TCE_PERC_GRATIFICA) + aggiuntiva);

    // The items the fund raises by their own rate.
    std::vector<char> causa(ca::tracciato.lunghezza, ' ');
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int voce = pds::intero(vociBusta, cb::CB_CODICE, i);
        if (voce < 1) break;
        if (fnLeggiCausa(voce, causa.data()) != 1) continue;
        if (*pds::posto(vociBusta, cb::CB_SEGNO, i) != 'T' && voceMensile(causa.data()) != 'S')
            continue;
        const char classeFondo = classeCassaEdile(causa.data());
        const Dec aliquota = pds::dec(causa.data(), ca::CA_ALIQUOTA_CASSA_EDILE);
        if ((classeFondo != '4' && classeFondo != '5') || aliquota.zero()) continue;
        fondo += percento(pds::dec(vociBusta, cb::CB_IMPORTO, i), aliquota);
    }
    fondo.salva(risultato, LD);
}

}  // namespace kal::filing
