#include "payslip_engine/imposta/ripartizione_detrazioni.hpp"

#include <cstring>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/passi_detrazioni.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/imposta/calcolo_detrazioni.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/dati_ricalcolo_detrazioni.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace di = pds::dip;
namespace da = pds::dipa;
namespace dc = pds::dipc;
namespace nu = pds::numerica;
namespace sb = pds::sbuste;
using core::Dec;

// The destination fields of a kind: employment, spouse, child in the spouse's place, children,
// other members in the target record; the further deduction in the SBuste record.
struct Destinazione {
    const pds::Campo* campi[5];
    const pds::Campo* ulteriore;
};

const Destinazione* destinazioneDi(int tipo) {
    static const Destinazione d[3] = {
        {{&bu::BU_DETRAZIONE_LAVORO_DIPENDENTE, &bu::BU_DETRAZIONE_CONIUGE,
          &bu::BU_DETRAZIONE_FIGLIO_SOSTITUZIONE_CONIUGE, &bu::BU_DETRAZIONE_FIGLI,
          &bu::BU_DETRAZIONE_ALTRI_FAMILIARI},
         &sb::SB_ULTERIORE_DETRAZIONE},
        {{&bu::BU_G2_DETRAZIONE_LAVORO, &bu::BU_G2_DETRAZIONE_CONIUGE,
          &bu::BU_G2_DETRAZIONE_FIGLIO_CONIUGE, &bu::BU_G2_DETRAZIONE_FIGLI,
          &bu::BU_G2_DETRAZIONE_ALTRI},
         &sb::SB_G2_ULTERIORE_DETRAZIONE},
        {{&bu::BU_DETRAZIONE_LAVORO_ANNUA, &bu::BU_DETRAZIONE_CONIUGE_ANNUA,
          &bu::BU_DETRAZIONE_FIGLIO_SOSTITUZIONE_ANNUA, &bu::BU_DETRAZIONE_FIGLI_ANNUA,
          &bu::BU_DETRAZIONE_ALTRI_FAMILIARI_ANNUA},
         &sb::SB_ULTERIORE_DETRAZIONE_ANNUA},
    };
    if (tipo == DETRAZIONI_BUSTA) return &d[0];
    if (tipo == DETRAZIONI_RIPROPORZIONAMENTO) return &d[1];
    if (tipo == DETRAZIONI_CONGUAGLIO) return &d[2];
    return nullptr;
}

// The log fields of the month's amounts (kind 1): employment, spouse, child in the spouse's
// place, children, other members, further deduction.
constexpr int CAMPI_LOG[6] = {27, 28, 31, 32, 33, 346};

int fnSommaDetrazioniBustaPrecedente(char* busta, void* dati) {
    auto* importi = static_cast<ImportiDetrazioni*>(dati);
    const auto somma = [&](char* totale, const pds::Campo& c) {
        (Dec::carica(totale, 7) + pds::dec(busta, c)).salva(totale, 7);
    };
    somma(importi->lavoroDipendente, bu::BU_DETRAZIONE_LAVORO_DIPENDENTE);
    somma(importi->coniuge, bu::BU_DETRAZIONE_CONIUGE);
    somma(importi->figlioAlPostoConiuge, bu::BU_DETRAZIONE_FIGLIO_SOSTITUZIONE_CONIUGE);
    somma(importi->figli, bu::BU_DETRAZIONE_FIGLI);
    somma(importi->altriFamiliari, bu::BU_DETRAZIONE_ALTRI_FAMILIARI);
    const int mesi = pds::intero(busta, bu::BU_ANNO) * 12 + pds::intero(busta, bu::BU_MESE);
    if (mesi >= 2020 * 12 + 7) {
        char sbuste[4096] = {};
        if (labor::files::fnLAVAccessoDatiArchivioSBusteW32(busta, sbuste, 1, 0) == 0)
            (Dec::carica(importi->ulterioreDL32020, 7) +
             pds::dec(sbuste, sb::SB_ULTERIORE_DETRAZIONE))
                .salva(importi->ulterioreDL32020, 7);
    }
    return 1;
}

// Kind 12: the payslip's recomputed amounts of the year, and the month's share of them in the
// recalculation data the host is shown (s->bufferUscita), the same way the payslip takes them.
int sbRipartisciRicalcolo(CalcoloBustaContext* ctx, StrutturaCalcoloDetrazioni* s, char* busta,
                          const char* anagrafica, const char* numerica, int spostamento,
                          int ultimoMese, int bustaUlteriore) {
    namespace dr = pds::dati_ricalcolo_detrazioni;
    char* uscita = s != nullptr ? s->bufferUscita : nullptr;
    if (uscita == nullptr) return 0;
    const bool lavoro = pds::lettera(anagrafica, di::DIP_DETRAZIONI_LAVORATORE) == 'S';
    const bool familiari =
        bustaUlteriore == 0 && pds::lettera(anagrafica, di::DIP_DETRAZIONI_FAMILIARI) == 'S';
    const bool ulteriore =
        fnUlterioreDetrazioneDL32020Spettante(ctx->datiSupplementariDipendente) != 0;
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int mesiRimanenti = ultimoMese + 2 - mese - spostamento +
                              pds::intero(anagrafica, di::DIP_MESI_DETRAZIONE_AGGIUNTIVI);
    const int giorniAnno = pds::intero(uscita, dr::DRD_GIORNI);
    const int giorniBusta = pds::intero(busta, bu::BU_GIORNI_DETRAZIONE);
    const auto passi = [&](int k) { return PassiDetrazioni(s->log, CAMPI_LOG[k]); };
    struct Membro {
        const pds::Campo& busta;
        const pds::Campo& uscita;
        const char* descrizione;
    };
    const Membro membri[4] = {
        {bu::BU_RICALCOLO_CONIUGE, dr::DRD_CONIUGE_RICALCOLATA, "Detrazione coniuge ricalcolata"},
        {bu::BU_RICALCOLO_FIGLIO_CONIUGE, dr::DRD_FIGLIO_CONIUGE_RICALCOLATA,
         "Detrazione figlio sostituzione coniuge ricalcolata"},
        {bu::BU_RICALCOLO_FIGLI, dr::DRD_FIGLI_RICALCOLATA, "Detrazione figli ricalcolata"},
        {bu::BU_RICALCOLO_ALTRI, dr::DRD_ALTRI_RICALCOLATA,
         "Detrazione altri familiari ricalcolata"},
    };
    // The year's amounts into the payslip.
    if (lavoro)
        pds::setDec(busta, bu::BU_RICALCOLO_LAVORO, pds::dec(uscita, dr::DRD_LAVORO_RICALCOLATA));
    if (familiari)
        for (int m = 0; m < 4; ++m)
            if (s->aCaricoMese[m] != 0)
                pds::setDec(busta, membri[m].busta,
                            passi(m + 1).sposta("", pds::dec(uscita, membri[m].uscita), "",
                                                membri[m].descrizione));
    if (ulteriore)
        pds::setDec(busta, bu::BU_RICALCOLO_ULTERIORE,
                    pds::dec(uscita, dr::DRD_ULTERIORE_RICALCOLATA));

    // The employment deduction of the month by the payslip's days.
    const auto perGiorni = [&](int k, const pds::Campo& annuo, int giorni) {
        if (giorni == 0) return Dec{};
        PassiDetrazioni p = passi(k);
        Dec v = p.divisoIntero("", pds::dec(busta, annuo), "", giorni,
                               "Giorni per il calcolo delle detrazioni", "");
        v = p.perIntero("", v, "", giorniBusta, "Giorni detrazioni", "");
        return fnArrotondaValutaDetrazioni(v);
    };
    if (lavoro)
        pds::setDec(uscita, dr::DRD_LAVORO_RICALCOLATA,
                    perGiorni(0, bu::BU_RICALCOLO_LAVORO, giorniAnno));

    // The family deductions: the year's remainder over the months left.
    if (familiari) {
        ImportiDetrazioni precedenti;
        sbAzzeraImportiDetrazioni(&precedenti);
        fnSommaDetrazioniMesiPrecedenti(busta, &precedenti);
        const pds::Campo* erogati[4] = {&nu::NU_TOTALE_CONIUGE, &nu::NU_TOTALE_FIGLIO_CONIUGE,
                                        &nu::NU_TOTALE_FIGLI, &nu::NU_TOTALE_ALTRI};
        const char* mesiPrecedenti[4] = {precedenti.coniuge, precedenti.figlioAlPostoConiuge,
                                         precedenti.figli, precedenti.altriFamiliari};
        for (int m = 0; m < 4; ++m) {
            if (s->aCaricoMese[m] == 0) continue;
            PassiDetrazioni p = passi(m + 1);
            Dec v = pds::dec(uscita, membri[m].uscita);
            v = p.meno("", v, "", pds::dec(numerica, *erogati[m]),
                       "Importo erogato scheda numerica", "");
            v = p.meno("", v, "", Dec::carica(mesiPrecedenti[m], 7),
                       "Importo erogato mesi precedenti", "");
            if (mesiRimanenti > 0)
                v = p.divisoIntero("", v, "", mesiRimanenti, "Mesi detrazione rimanenti", "");
            pds::setDec(uscita, membri[m].uscita, fnArrotondaValutaDetrazioni(v));
        }
    }

    // The further deduction of D.L. 3/2020 by the payslip's days.
    if (ulteriore)
        pds::setDec(uscita, dr::DRD_ULTERIORE_RICALCOLATA,
                    perGiorni(5, bu::BU_RICALCOLO_ULTERIORE,
                              pds::intero(busta, bu::BU_ANNO) == 2020 ? 184 : giorniAnno));

    // Nothing negative or zero stays, nor its log lines.
    const pds::Campo* destinazioni[6] = {
        &bu::BU_RICALCOLO_LAVORO, &bu::BU_RICALCOLO_CONIUGE, &bu::BU_RICALCOLO_FIGLIO_CONIUGE,
        &bu::BU_RICALCOLO_FIGLI,  &bu::BU_RICALCOLO_ALTRI,   &bu::BU_RICALCOLO_ULTERIORE};
    for (int k = 0; k < 6; ++k) {
        if (pds::dec(busta, *destinazioni[k]) > Dec{}) continue;
        pds::setDec(busta, *destinazioni[k], Dec{});
        passi(k).azzeraSezione();
    }
    struct Uscita {
        const pds::Campo& campo;
        int log;  // -1 none
    };
    const Uscita uscite[] = {
        {dr::DRD_LAVORO_RICALCOLATA, 0},         {dr::DRD_BONUS_RICALCOLATO, -1},
        {dr::DRD_CREDITO_RICALCOLATO, -1},       {dr::DRD_CONIUGE_RICALCOLATA, 1},
        {dr::DRD_FIGLIO_CONIUGE_RICALCOLATA, 2}, {dr::DRD_FIGLI_RICALCOLATA, 3},
        {dr::DRD_ALTRI_RICALCOLATA, 4},          {dr::DRD_ULTERIORE_RICALCOLATA, 5}};
    for (const Uscita& u : uscite) {
        if (pds::dec(uscita, u.campo) > Dec{}) continue;
        pds::setDec(uscita, u.campo, Dec{});
        if (u.log >= 0) passi(u.log).azzeraSezione();
    }
    return 0;
}

}  // namespace

int fnUlterioreDetrazioneDL32020Spettante(const char* anagraficaSupplementare) {
    return anagraficaSupplementare != nullptr &&
                   pds::intero(anagraficaSupplementare, da::DA_ANNO) < 2022 &&
                   pds::lettera(anagraficaSupplementare, da::DA_ULTERIORE_DL32020) == 'S'
               ? 1
               : 0;
}

int fnSommaDetrazioniMesiPrecedenti(const char* busta, ImportiDetrazioni* importi) {
    if (busta == nullptr || importi == nullptr) return 0;
    return labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), 1, pds::intero(busta, bu::BU_DIPENDENTE), "B", -1,
        pds::intero(busta, bu::BU_MESE),
        static_cast<unsigned char>(pds::lettera(busta, bu::BU_GENERE)),
        pds::intero(busta, bu::BU_NUMERO), -1, fnSommaDetrazioniBustaPrecedente, importi);
}

int sbRipartisciDetrazioniMese(CalcoloBustaContext* ctx, StrutturaCalcoloDetrazioni* s,
                               char* destinazione, char* busta, char* nuovoConguaglio,
                               char* anagrafica, char* numerica, char* datiC, int spostamento,
                               int ultimoMese, int tipo, int bustaUlteriore) {
    if (tipo == DETRAZIONI_RICALCOLO)
        return sbRipartisciRicalcolo(ctx, s, busta, anagrafica, numerica, spostamento, ultimoMese,
                                     bustaUlteriore);
    const Destinazione* d = destinazioneDi(tipo);
    if (d == nullptr || s == nullptr || s->importi == nullptr) return 0;
    char sbusteVuoto[4096] = {};
    char* sbuste = ctx->datiSBuste != nullptr ? ctx->datiSBuste : sbusteVuoto;
    const bool lavoro = pds::lettera(anagrafica, di::DIP_DETRAZIONI_LAVORATORE) == 'S';
    const bool familiari =
        bustaUlteriore == 0 && pds::lettera(anagrafica, di::DIP_DETRAZIONI_FAMILIARI) == 'S';
    const bool ulteriore =
        fnUlterioreDetrazioneDL32020Spettante(ctx->datiSupplementariDipendente) != 0;
    const ImportiDetrazioni& imp = *s->importi;

    if (tipo != DETRAZIONI_BUSTA) {
        // The adjustments take the year's figures as they are.
        if (lavoro) pds::setDec(destinazione, *d->campi[0], Dec::carica(imp.lavoroDipendente, 7));
        if (familiari) {
            pds::setDec(destinazione, *d->campi[1], Dec::carica(imp.coniuge, 7));
            pds::setDec(destinazione, *d->campi[2], Dec::carica(imp.figlioAlPostoConiuge, 7));
            pds::setDec(destinazione, *d->campi[3], Dec::carica(imp.figli, 7));
            pds::setDec(destinazione, *d->campi[4], Dec::carica(imp.altriFamiliari, 7));
        }
        if (ulteriore) pds::setDec(sbuste, *d->ulteriore, Dec::carica(imp.ulterioreDL32020, 7));
        for (const pds::Campo* c : d->campi)
            if (pds::dec(destinazione, *c) <= Dec{}) pds::setDec(destinazione, *c, Dec{});
        if (pds::dec(sbuste, *d->ulteriore) <= Dec{}) pds::setDec(sbuste, *d->ulteriore, Dec{});
        return 0;
    }

    const int mese = pds::intero(busta, bu::BU_MESE);
    const int mesiRimanenti = ultimoMese + 2 - mese - spostamento +
                              pds::intero(anagrafica, di::DIP_MESI_DETRAZIONE_AGGIUNTIVI);
    const int giorniScheda = pds::intero(numerica, nu::NU_GIORNI_DETRAZIONE);
    const int giorniAnno =
        giorniScheda != 0 ? giorniScheda : pds::intero(busta, bu::BU_GIORNI_NOTAX);
    const int giorniBusta = pds::intero(busta, bu::BU_GIORNI_DETRAZIONE);
    const auto passi = [&](int k) { return PassiDetrazioni(s->log, CAMPI_LOG[k]); };

    // The amounts due into the fields of the month.
    if (lavoro && giorniScheda != 0) {
        passi(0).azzeraSezione();
        pds::setDec(destinazione, *d->campi[0],
                    pds::dec(busta, bu::BU_DETRAZIONE_LAVORO_SPETTANTE));
    }
    const pds::Campo* spettanti[4] = {&ab::AB_NC_DETRAZIONE_CONIUGE_SPETTANTE,
                                      &ab::AB_NC_DETRAZIONE_FIGLIO_SOSTITUZIONE_SPETTANTE,
                                      &ab::AB_NC_DETRAZIONE_FIGLI_SPETTANTE,
                                      &ab::AB_NC_DETRAZIONE_ALTRI_FAMILIARI_SPETTANTE};
    const int mesiBusta = pds::intero(busta, bu::BU_ANNO) * 12 + mese;
    if (familiari) {
        for (int m = 0; m < 4; ++m) {
            if (s->aCaricoMese[m] == 0) continue;
            // Before March 2022 recorded children's figures keep their log lines.
            const bool figliRegistrati = m == 2 && mesiBusta < 2022 * 12 + 3 &&
                                         !pds::dec(numerica, nu::NU_DETRAZIONE_FIGLI).zero();
            if (!figliRegistrati) passi(m + 1).azzeraSezione();
            pds::setDec(destinazione, *d->campi[m + 1], pds::dec(nuovoConguaglio, *spettanti[m]));
        }
    }
    if (ulteriore) {
        PassiDetrazioni p = passi(5);
        p.azzeraSezione();
        pds::setDec(sbuste, sb::SB_ULTERIORE_DETRAZIONE,
                    p.sposta("", pds::dec(sbuste, sb::SB_ULTERIORE_SPETTANTE), "",
                             "Detrazione D.L. 03/2020 spettante"));
    }

    // The employment deduction of the month by the payslip's days.
    if (lavoro) {
        PassiDetrazioni p = passi(0);
        if (giorniScheda != 0) p.azzeraSezione();
        Dec v = p.divisoIntero("", pds::dec(busta, bu::BU_DETRAZIONE_LAVORO_SPETTANTE),
                               giorniScheda != 0 ? "Detrazione lavoro dipendente da numerica"
                                                 : "Detrazione lavoro dipendente ricalcolata",
                               giorniAnno, "Giorni per il calcolo delle detrazioni", "");
        v = p.perIntero("", v, "", giorniBusta, "Giorni detrazioni", "");
        pds::setDec(destinazione, *d->campi[0], fnArrotondaValutaDetrazioni(v));
    }

    // The family deductions: the year's remainder over the months left.
    if (familiari) {
        ImportiDetrazioni precedenti;
        sbAzzeraImportiDetrazioni(&precedenti);
        fnSommaDetrazioniMesiPrecedenti(busta, &precedenti);
        const pds::Campo* erogati[4] = {&nu::NU_TOTALE_CONIUGE, &nu::NU_TOTALE_FIGLI,
                                        &nu::NU_TOTALE_FIGLIO_CONIUGE, &nu::NU_TOTALE_ALTRI};
        const char* mesiPrecedenti[4] = {precedenti.coniuge, precedenti.figlioAlPostoConiuge,
                                         precedenti.figli, precedenti.altriFamiliari};
        // The numeric sheet's totals paid, in the members' order.
        const pds::Campo* erogatiMembro[4] = {erogati[0], erogati[2], erogati[1], erogati[3]};
        for (int m = 0; m < 4; ++m) {
            if (s->aCaricoMese[m] == 0) continue;
            PassiDetrazioni p = passi(m + 1);
            Dec v = pds::dec(destinazione, *d->campi[m + 1]);
            v = p.meno("", v, "", pds::dec(numerica, *erogatiMembro[m]),
                       "Importo erogato scheda numerica", "");
            v = p.meno("", v, "", Dec::carica(mesiPrecedenti[m], 7),
                       "Importo erogato mesi precedenti", "");
            if (mesiRimanenti > 0)
                v = p.divisoIntero("", v, "", mesiRimanenti, "Mesi detrazione rimanenti", "");
            pds::setDec(destinazione, *d->campi[m + 1], fnArrotondaValutaDetrazioni(v));
        }
    }

    // The further deduction of D.L. 3/2020 by the payslip's days.
    if (ulteriore) {
        const int giorni = pds::intero(busta, bu::BU_ANNO) == 2020 ? 184 : giorniAnno;
        PassiDetrazioni p = passi(5);
        Dec v = p.divisoIntero("", pds::dec(sbuste, sb::SB_ULTERIORE_SPETTANTE),
                               "Detrazione D.L. 03/2020 spettante", giorni,
                               "Giorni per il calcolo delle detrazioni", "");
        v = p.perIntero("", v, "", giorniBusta, "Giorni detrazioni", "");
        pds::setDec(sbuste, sb::SB_ULTERIORE_DETRAZIONE, fnArrotondaValutaDetrazioni(v));
    }

    // Nothing negative or zero stays, nor its log lines.
    for (int k = 0; k < 5; ++k) {
        if (pds::dec(destinazione, *d->campi[k]) > Dec{}) continue;
        pds::setDec(destinazione, *d->campi[k], Dec{});
        passi(k).azzeraSezione();
    }
    if (pds::dec(sbuste, sb::SB_ULTERIORE_DETRAZIONE) <= Dec{}) {
        pds::setDec(sbuste, sb::SB_ULTERIORE_DETRAZIONE, Dec{});
        passi(5).azzeraSezione();
    }
    (void)datiC;
    return 0;
}

}  // namespace kal::payslip
