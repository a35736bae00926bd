/*
 * Adds the contract's seniority steps to the holiday, leave and other accruals of a payslip.
 * fnAggiornaRateiSupplementari reads the employee and contract records, saves the present values,
 * and lets fnRateoSupplementare apply the step of each kind straight to the payslip and its other
 * data. It then shows the new figures and, on a refusal, puts the saved values back, so the
 * calculation precedes the question. The answer is kept on the payslip, and a later run follows it
 * without asking again. Amounts pass through unit conversion and then part-time proportion before
 * they are stored.
 */
#include "payslip_engine/ferie/ratei_supplementari.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/svc5.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace ab = pds::abuste;
namespace dip = pds::dip;
namespace tc = pds::tabco;
using core::Dec;

constexpr const char* ARCHIVIO_TABCO = "/usr/pag/base/tabco";
constexpr const char* ARCHIVIO_TABQU = "/usr/pag/base/tabqu";
constexpr int SCATTI = 5;

// The fields of one kind: the annual and the monthly accrual (on the payslip or on its other
// data), the two amounts of the annual mode, the monthly supplementary accrual, the contract's
// steps and the company's month of the yearly credit.
struct CampiRateo {
    const pds::Campo* annuo;
    bool annuoSuAltriDati;
    const pds::Campo* mensile;
    bool mensileSuAltriDati;
    const pds::Campo* maturato;
    const pds::Campo* residuo;
    const pds::Campo* supplementare;
    const pds::Campo* scatto;
    const pds::Campo* meseDitta;
};

// A code that is neither holidays nor leave falls to the third kind. Leave keeps its annual and
// monthly accrual in the other data, the remaining kinds on the payslip itself; reading a field
// from the wrong record would take unrelated bytes, so `record` must be used with the matching
// flag.
const CampiRateo& campiRateo(int tipo) {
    static const CampiRateo ferie{&bu::BU_RATEO_ANNUO_FERIE,
                                  false,
                                  &bu::BU_RATEO_MENSILE_FERIE,
                                  false,
                                  &bu::BU_MATURATO_FERIE,
                                  &bu::BU_RESIDUO_FERIE,
                                  &ab::AB_RATEO_SUPPLEMENTARE_FERIE,
                                  &tc::TC_SCATTO_FERIE,
                                  &pds::ditte::DT_INIZIO_FERIE};
    static const CampiRateo permessi{&ab::AB_RATEO_ANNUO_PERMESSI,
                                     true,
                                     &ab::AB_RATEO_MENSILE_PERMESSI,
                                     true,
                                     &bu::BU_MATURATO_PERMESSI,
                                     &bu::BU_RESIDUO_PERMESSI,
                                     &ab::AB_RATEO_SUPPLEMENTARE_PERMESSI,
                                     &tc::TC_SCATTO_PERMESSI,
                                     &pds::ditte::DT_INIZIO_PERMESSI};
    static const CampiRateo altri{&bu::BU_RATEO_ANNUO_ALTRI,
                                  false,
                                  &bu::BU_RATEO_MENSILE_ALTRI,
                                  false,
                                  &bu::BU_MATURATO_ALTRI,
                                  &bu::BU_RESIDUO_ALTRI,
                                  &ab::AB_RATEO_SUPPLEMENTARE_ALTRI,
                                  &tc::TC_SCATTO_ALTRI,
                                  &pds::ditte::DT_INIZIO_ALTRI};
    return tipo == RATEO_FERIE ? ferie : tipo == RATEO_PERMESSI ? permessi : altri;
}

char* record(char* busta, char* altriDati, bool suAltriDati) {
    return suAltriDati ? altriDati : busta;
}

// The values of one kind before the steps, so that a refusal can put them back.
struct CopiaRateo {
    Dec annuo, mensile, maturato, residuo;
};

// The supplementary accrual is not saved here: a refusal sets it to zero instead of restoring it.
CopiaRateo copia(char* busta, char* altriDati, int tipo) {
    const CampiRateo& c = campiRateo(tipo);
    return {pds::dec(record(busta, altriDati, c.annuoSuAltriDati), *c.annuo),
            pds::dec(record(busta, altriDati, c.mensileSuAltriDati), *c.mensile),
            pds::dec(busta, *c.maturato), pds::dec(busta, *c.residuo)};
}

// The employee's and the contract's settings are resolved together into one mode, which then holds
// for all three kinds. Anything but 'M' is handled as yearly accrual.
bool mensile(const char* anagrafica, const char* contratto) {
    return labor::svc5::fnGetMaturazioneFerieW32(
               anagrafica, pds::lettera(contratto, tc::TC_MATURAZIONE_FERIE)) == 'M';
}

// The month of the payslip in which the step of the kind falls due: under yearly accrual the
// company's month of the kind (December when 0); under monthly accrual the month of hiring, or the
// next when fewer than 15 days of the hiring month were left counting the hiring day.
int meseMaturazione(const char* ditta, const char* anagrafica, int tipo, bool modoMensile) {
    if (!modoMensile) {
        const int mese = pds::intero(ditta, *campiRateo(tipo).meseDitta);
        return mese == 0 ? 12 : mese;
    }
    const core::DataCivile a = core::dataDaNumero(pds::data(anagrafica, dip::DIP_DATA_ASSUNZIONE));
    // Month 0 equals no payslip month, so without a hiring date no step falls due under monthly
    // accrual.
    if (a.anno == 0) return 0;
    // Hired on 16 June, 30 - 16 + 1 = 15 days are left and the month stays June; hired on 17 June,
    // 14 are left and it becomes July. A hiring on 20 December moves to January.
    if (core::giorniNelMese(a.anno, a.mese) - a.giorno + 1 < 15)
        return a.mese == 12 ? 1 : a.mese + 1;
    return a.mese;
}

std::string importoTesto(Dec importo) {
    char testo[32];
    std::snprintf(testo, sizeof testo, "%13s", importo.testo(3).c_str());
    return testo;
}

struct RicercaUltimoRateo {
    int trovato = 0;
};

// One supplementary accrual other than zero, of whichever kind, is enough to mark the search as
// successful. A payslip whose other data cannot be read is passed over as if it had none.
int visitaUltimoRateo(char* busta, void* dati) {
    auto* ricerca = static_cast<RicercaUltimoRateo*>(dati);
    std::vector<char> altri(static_cast<std::size_t>(ab::tracciato.lunghezza), 0);
    if (labor::files::fnLAVAccessoAltriDatiBustaW32(busta, altri.data(), labor::files::MODO_LEGGI,
                                                    0) != 0)
        return 1;
    for (const pds::Campo* c :
         {&ab::AB_RATEO_SUPPLEMENTARE_FERIE, &ab::AB_RATEO_SUPPLEMENTARE_PERMESSI,
          &ab::AB_RATEO_SUPPLEMENTARE_ALTRI})
        if (!pds::dec(altri.data(), *c).zero()) {
            ricerca->trovato = 1;
            return 2;
        }
    return 1;
}

}  // namespace

// Years are counted by month, without looking at the day. For a hiring in September 2020, May 2024
// gives 2024 - 2020 - 1 = 3 and September 2024 gives 4, even on the first of the month. A missing
// year or hiring date gives 0.
int fnAnniServizio(int mese, int anno, int assunzione) {
    if (anno == 0 || assunzione <= 0) return 0;
    const core::DataCivile a = core::dataDaNumero(assunzione);
    return anno - a.anno - (mese < a.mese ? 1 : 0);
}

// Tells whether accruals have to be reduced to the employee's own hours: 1 needs both a part-time
// sign, from the qualification or the employee, and own monthly hours other than zero. The answer
// is -1 when the qualification cannot be read; the proportion tests for exactly 1, so the amount
// then stays whole.
int fnIsImportoFissoQualifica(const char* anagrafica) {
    std::vector<char> qualifica(DIMENSIONE_RECORD, 0);
    if (fnLeggiTabellaBusta(pds::intero(anagrafica, dip::DIP_QUALIFICA), 0, '2', ARCHIVIO_TABQU,
                            qualifica.data(), 0) != 1)
        return -1;
    const bool orarioFisso = pds::inizia(qualifica.data(), pds::tabqu::TQ_70, "O2") ||
                             pds::inizia(qualifica.data(), pds::tabqu::TQ_70, "I2") ||
                             pds::lettera(anagrafica, dip::DIP_FLAG_PART_TIME) == 'S';
    return orarioFisso && !pds::dec(anagrafica, dip::DIP_ORE_MENSILI_PROPRIE).zero() ? 1 : 0;
}

void sbConvertiUnitaRateo(const char* contratto, const char* anagrafica, const char* importo,
                          char* risultato, int tipo) {
    Dec valore = Dec::carica(importo, 7);
    // Leave is not converted and leaves as it came in.
    if (tipo == RATEO_FERIE || tipo == RATEO_ALTRI) {
        const char unitaContratto =
            pds::lettera(contratto, tipo == RATEO_FERIE ? tc::TC_UNITA_FERIE : tc::TC_UNITA_ALTRI);
        const char unitaDipendente =
            pds::lettera(anagrafica, tipo == RATEO_FERIE ? dip::DIP_PERMESSI_IN_ORE
                                                         : dip::DIP_UNITA_EX_FESTIVITA);
        const Dec oreGiorno = pds::dec(contratto, tc::TC_ORE_GIORNALIERE);
        // A contract without daily hours cannot convert: the amount stays in its unit.
        if (!oreGiorno.zero()) {
            // With 8 daily hours, 16 contract hours become 2 days for an employee counted in days,
            // and 2 contract days become 16 hours in the opposite case. Equal units, or any other
            // letters, change nothing.
            if (unitaContratto == 'H' && unitaDipendente == 'G')
                valore = Dec::dividi(valore, oreGiorno);
            if (unitaContratto == 'G' && unitaDipendente == 'H') valore = valore * oreGiorno;
        }
    }
    valore.salva(risultato, 7);
}

void sbProporzionaRateoPartTime(const char*, const char* anagrafica, const char* importo,
                                char* risultato, int tipo) {
    Dec valore = Dec::carica(importo, 7);
    if (fnIsImportoFissoQualifica(anagrafica) == 1) {
        const bool verticale = pds::lettera(anagrafica, dip::DIP_TIPO_ORARIO) == 'O';
        const bool inGiorni =
            (tipo == RATEO_FERIE && pds::lettera(anagrafica, dip::DIP_PERMESSI_IN_ORE) == 'G') ||
            (tipo == RATEO_ALTRI && pds::lettera(anagrafica, dip::DIP_UNITA_EX_FESTIVITA) == 'G');
        // Under schedule type 'O' an accrual counted in days is not reduced. The test uses the
        // employee's unit, which is why the conversion has to come before this step.
        if (!(verticale && inGiorni)) {
            const Dec percentuale = pds::dec(anagrafica, dip::DIP_PERCENTUALE_PART_TIME);
            const Dec divisore = pds::dec(anagrafica, dip::DIP_ORE_TEMPO_PIENO);
            // The percentage has precedence over the hours: 24 at 50 percent gives 12. Without a
            // percentage, 24 / 160 * 80 gives the same 12 from full-time and own hours. With both
            // missing the amount stays whole.
            if (!percentuale.zero())
                valore = Dec::dividi(valore * percentuale, Dec::daIntero(100));
            else if (!divisore.zero())
                valore = Dec::dividi(valore, divisore) *
                         pds::dec(anagrafica, dip::DIP_ORE_MENSILI_PROPRIE);
        }
    }
    valore.salva(risultato, 7);
}

// Looks in the payslip's year for one that already carries a supplementary accrual. The date given
// back is the hiring anniversary in that year, not the date of the payslip found; it is 0 when
// none is found. The return value is the answer of the archive scan and does not tell whether a
// date was set.
int fnDataUltimoRateoSupplementare(const char* busta, const char* anagrafica, int* data) {
    *data = 0;
    RicercaUltimoRateo ricerca;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int esito = labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        anno, 1, pds::intero(busta, bu::BU_DIPENDENTE), "B", -1, pds::intero(busta, bu::BU_MESE),
        pds::lettera(busta, bu::BU_GENERE), pds::intero(busta, bu::BU_NUMERO), 0, visitaUltimoRateo,
        &ricerca);
    if (ricerca.trovato == 1) {
        const core::DataCivile a =
            core::dataDaNumero(pds::data(anagrafica, dip::DIP_DATA_ASSUNZIONE));
        // The anniversary of a 29 February hiring falls on the 28th in a common year.
        const int giorno = std::min(a.giorno, core::giorniNelMese(anno, a.mese));
        *data = core::numeroGiorno(anno, a.mese, giorno);
    }
    return esito;
}

// Applies the step of one kind and returns 1 when it is newly credited. It returns 0 when the
// month is not the due one, when no positive step matches, or when the step had already been
// credited. The amounts are added to what the records hold, so the caller must save the old values
// first.
int fnRateoSupplementare(const char* ditta, char* busta, char* altriDati, const char* anagrafica,
                         const char* contratto, int tipo, const char* numerica) {
    const CampiRateo& c = campiRateo(tipo);
    const bool modoMensile = mensile(anagrafica, contratto);
    const int meseBusta = pds::intero(busta, bu::BU_MESE);
    const int annoBusta = pds::intero(busta, bu::BU_ANNO);
    const int mese = meseMaturazione(ditta, anagrafica, tipo, modoMensile);
    if (mese != meseBusta) return 0;
    const int32_t assunzione = pds::data(anagrafica, dip::DIP_DATA_ASSUNZIONE);
    const int anniOra = fnAnniServizio(meseBusta, annoBusta, assunzione);
    int ultimo = 0;
    fnDataUltimoRateoSupplementare(busta, anagrafica, &ultimo);
    // The date on the employee's numeric record serves when the year's payslips show no earlier
    // credit.
    if (ultimo == 0) ultimo = pds::data(numerica, dip::DIP_N_DATA_RATEI_SUPPLEMENTARI);
    int anniAllora = 0;
    if (ultimo > 0) {
        const core::DataCivile u = core::dataDaNumero(ultimo);
        anniAllora = fnAnniServizio(u.mese, u.anno, assunzione);
    }

    Dec importo;
    bool applicato = false;
    for (int n = 0; n < SCATTI; ++n) {
        const Dec scatto = pds::dec(contratto, *c.scatto, n);
        const int anni = pds::intero(contratto, tc::TC_ANNI_SCATTO, n);
        // The years must match exactly: a step set at 5 years is taken in the due month in which
        // service is 5, not at 6. Should two steps carry the same years, the later one in the
        // table replaces the earlier.
        if (scatto.zero() || anni != anniOra) continue;
        importo = scatto;
        // A step counts as already credited when service at the last credit had reached its years.
        // With a step at 5, a last credit at 5 years makes it old, one at 3 years leaves it new.
        applicato = ultimo > 0 && anniAllora > 0 && anniAllora >= anni;
    }
    if (importo <= Dec{}) return 0;

    char grezzo[7];
    char convertito[7];
    importo.salva(grezzo, 7);
    // The two buffers swap roles: the raw amount is converted into the second, and the proportion
    // is written back into the first, from which it is reloaded.
    sbConvertiUnitaRateo(contratto, anagrafica, grezzo, convertito, tipo);
    sbProporzionaRateoPartTime(numerica, anagrafica, convertito, grezzo, tipo);
    importo = Dec::carica(grezzo, 7);
    char* annuo = record(busta, altriDati, c.annuoSuAltriDati);
    if (!applicato) pds::setDec(annuo, *c.annuo, pds::dec(annuo, *c.annuo) + importo);
    const Dec supplementareMese = Dec::dividi(importo, Dec::daIntero(12));
    // The monthly share is stored even for a step already credited, while the annual and monthly
    // accruals are left alone in that case to avoid adding them twice.
    pds::setDec(altriDati, *c.supplementare, supplementareMese);
    if (applicato) return 0;
    if (modoMensile) {
        char* mensileRecord = record(busta, altriDati, c.mensileSuAltriDati);
        pds::setDec(mensileRecord, *c.mensile,
                    pds::dec(mensileRecord, *c.mensile) + supplementareMese);
    } else {
        const int meseAssunzione = core::dataDaNumero(assunzione).mese;
        // Under yearly accrual the months from the hiring month to the credit month are credited
        // at once. Hired in April with credit in December gives 8 months: a step of 24 is 2 a
        // month, so 16 goes to both amounts. Hired in October with credit in March, 3 - 10 = -7
        // becomes 5.
        int mesi = mese - meseAssunzione;
        if (mesi < 0) mesi += 12;
        const Dec quota = supplementareMese * Dec::daIntero(mesi);
        pds::setDec(busta, *c.maturato, pds::dec(busta, *c.maturato) + quota);
        pds::setDec(busta, *c.residuo, pds::dec(busta, *c.residuo) + quota);
    }
    return 1;
}

int fnAggiornaRateiSupplementari(const char* ditta, const char* anagrafica, char* busta,
                                 char* altriDati) {
    std::vector<char> numerica(DIMENSIONE_RECORD, 0);
    if (labor::files::fnLAVAccessoNumericaDipendentiW32(
            numerica.data(), pds::intero(anagrafica, dip::DIP_ANNO),
            pds::intero(anagrafica, dip::DIP_NUMERO), labor::files::MODO_LEGGI, 1) != 0)
        return 0;
    // The record doubles as the search key: it is filled with blanks and then given the employee's
    // contract and level before the read.
    std::vector<char> contratto(DIMENSIONE_RECORD, ' ');
    std::memcpy(pds::posto(contratto.data(), tc::TC_CONTRATTO),
                pds::posto(anagrafica, dip::DIP_CONTRATTO), tc::TC_CONTRATTO.lunghezza);
    std::memcpy(pds::posto(contratto.data(), tc::TC_LIVELLO),
                pds::posto(anagrafica, dip::DIP_LIVELLO), tc::TC_LIVELLO.lunghezza);
    const int lettura =
        labor::svc4::LeggiArchivioLire_Euro(0, 0, '1', ARCHIVIO_TABCO, contratto.data(), 1);
    if (lettura < 0) return 0;
    // Past this point `lettura` is 1, so the returns below all answer 1, whether or not a step was
    // credited or accepted. The outcome has to be read from the payslip's answer field.
    if (lettura != 1) return lettura;

    CopiaRateo copie[3];
    bool nuovo[3] = {};
    bool qualcuno = false;
    for (int tipo = RATEO_FERIE; tipo <= RATEO_ALTRI; ++tipo) {
        // The copy must be taken before the call, which changes the same fields. `tipo - 1`
        // indexes the arrays of three, so the kind codes have to run from 1 to 3 in the order of
        // the message lines.
        copie[tipo - 1] = copia(busta, altriDati, tipo);
        nuovo[tipo - 1] = fnRateoSupplementare(ditta, busta, altriDati, anagrafica,
                                               contratto.data(), tipo, numerica.data()) == 1;
        qualcuno = qualcuno || nuovo[tipo - 1];
    }
    if (!qualcuno) return lettura;

    static constexpr const char* RIGHE[] = {
        "- Ferie: rateo annuale %s, rateo mensile supplementare %s\n",
        "- Permessi: rateo annuale %s, rateo mensile supplementare %s\n",
        "- Altre movimentazioni: rateo annuale %s, rateo mensile supplementare %s\n"};
    std::string righe[3];
    for (int tipo = RATEO_FERIE; tipo <= RATEO_ALTRI; ++tipo) {
        if (!nuovo[tipo - 1]) continue;
        const CampiRateo& c = campiRateo(tipo);
        char riga[200];
        std::snprintf(
            riga, sizeof riga, RIGHE[tipo - 1],
            importoTesto(pds::dec(record(busta, altriDati, c.annuoSuAltriDati), *c.annuo)).c_str(),
            importoTesto(pds::dec(altriDati, *c.supplementare)).c_str());
        righe[tipo - 1] = riga;
    }
    const char risposta = pds::lettera(busta, bu::BU_RATEI_SUPPLEMENTARI);
    // The question is put when no answer is stored yet. A stored 'N' is not asked about again, but
    // the values just calculated are still undone below.
    if (risposta != 'S' && risposta != 'N') {
        const std::string testo =
            "Nella presente busta paga saranno aggiornati i seguenti ratei aggiungendo i valori "
            "supplementari presenti nella tabella contratti agganciata al dipendente. Di "
            "conseguenza i nuovi valori saranno i seguenti:\n" +
            righe[0] + righe[1] + righe[2] + "\nSi vogliono aggiornare i suddetti dati?\n";
        pds::setLettera(busta, bu::BU_RATEI_SUPPLEMENTARI,
                        fnMessaggioBusta(13, 18, 0, 76, testo.c_str()) == 0 ? 'S' : 'N');
    }
    if (pds::lettera(busta, bu::BU_RATEI_SUPPLEMENTARI) == 'S') return 1;

    const bool modoMensile = mensile(anagrafica, contratto.data());
    for (int tipo = RATEO_FERIE; tipo <= RATEO_ALTRI; ++tipo) {
        // Kinds without a new step are skipped, so the monthly share of a step credited earlier
        // survives a refusal.
        if (!nuovo[tipo - 1]) continue;
        const CampiRateo& c = campiRateo(tipo);
        const CopiaRateo& v = copie[tipo - 1];
        pds::setDec(altriDati, *c.supplementare, Dec{});
        pds::setDec(record(busta, altriDati, c.annuoSuAltriDati), *c.annuo, v.annuo);
        // The mode must be worked out as in the calculation, so that the fields put back are those
        // that were raised: the monthly accrual in one mode, the two amounts in the other.
        if (modoMensile) {
            pds::setDec(record(busta, altriDati, c.mensileSuAltriDati), *c.mensile, v.mensile);
        } else {
            pds::setDec(busta, *c.maturato, v.maturato);
            pds::setDec(busta, *c.residuo, v.residuo);
        }
    }
    return lettura;
}

}  // namespace kal::payslip
