#include "payslip_engine/presenze/banca_ore.hpp"

#include <cstring>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/righe_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/presenze/presenze_cig_solidarieta.hpp"
#include "payslip_engine/presenze/tabella_eventi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/commonsvc1.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace dip = pds::dip;
namespace ev = pds::eventi;
namespace pr = pds::pres;
namespace rcb = pds::riga_causale_busta;
namespace tc = pds::tabco;
using core::Dec;

constexpr const char* ARCHIVIO_TABCO = "/usr/pag/base/tabco";
constexpr const char* ARCHIVIO_CAUSA = "/usr/pag/base/causa";
constexpr int LIVELLO_RIFIUTO = 32;
constexpr int LIVELLO_AVVISO = 1;
constexpr int ESITO_AVVISO = 1;

enum class Banca { Nessuna, Maturati, Goduti, FineRapporto, MeseRecupero, Scelta };

// The hours-bank kind of an item by its personalisation: the accrued and the taken rest are
// compared on the code and the blank after it, the paid-out kinds on their five letters.
Banca tipoBanca(const char* definizione) {
    const std::string_view p = pds::testo(definizione, ca::CA_CLASSE);
    if (p.substr(0, 6) == "STFIG ") return Banca::Maturati;
    if (p.substr(0, 6) == "GORIP ") return Banca::Goduti;
    if (p.substr(0, 5) == "NGORI") return Banca::FineRapporto;
    if (p.substr(0, 5) == "AGORI") return Banca::MeseRecupero;
    if (p.substr(0, 5) == "MGORI") return Banca::Scelta;
    return Banca::Nessuna;
}

// The text of a check by its message mode (0 the run log at `livello`, 1 the payslip's message
// box, any other mode nowhere); the check's answer back.
int segnala(int modo, int livello, const std::string& testo, int esito) {
    if (modo == 0)
        labor::commonsvc1::KalLog(0, 0, 0, livello, testo.c_str(), nullptr);
    else if (modo == 1)
        fnMessaggioBusta(6, 19, 0, 12, testo.c_str());
    return esito;
}
int rifiuta(int modo, const char* testo) {
    return segnala(modo, LIVELLO_RIFIUTO, testo, -1);
}
void annota(int livello, const std::string& testo) {
    labor::commonsvc1::KalLog(0, 0, 0, livello, testo.c_str(), nullptr);
}

// Hours as the texts show them: three decimals, no blanks.
std::string ore(Dec d) {
    return d.testo(3);
}

// The personalisation of a row: the accrued rest ("STFIG" and a blank) and the overtime items
// (beginning "LASTR", or marked 'D' as overtime by their definition).
bool rigaMaturati(const char* r) {
    const std::string_view p = pds::testo(r, rcb::RCB_PERSONALIZZAZIONE);
    return p.substr(0, 5) == "STFIG" && (p.size() < 6 || p[5] == ' ' || p[5] == '\0');
}
bool rigaStraordinario(const char* r) {
    return valori::personalizzazione(r, "LASTR") || pds::lettera(r, rcb::RCB_BYTE_213) == 'D';
}
bool definizioneStraordinario(const char* d) {
    const std::string_view p = pds::testo(d, ca::CA_CLASSE);
    return p.substr(0, 5) == "LASTR" || pds::lettera(d, ca::CA_BYTE_127) == 'D';
}
bool causaleStraordinario(const char* d) {
    const std::string_view p = pds::testo(d, ca::CA_CLASSE).substr(0, 6);
    return p == "LASTR1" || p == "LASTR2" || p == "LASTR3" ||
           pds::lettera(d, ca::CA_BYTE_127) == 'D';
}

// The quantity of the used rows other than `esclusa` that pass `scelta`.
template <typename Scelta>
Dec quantitaRighe(CalcoloBustaContext* ctx, int esclusa, Scelta scelta) {
    Dec totale;
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
        if (codiceRiga(ctx, n) == 0) break;
        const char* r = riga(ctx, n);
        if (n != esclusa && scelta(r)) totale = totale + valori::quantita(r);
    }
    return totale;
}

// The year's overtime hours so far and the year's overtime hours converted into rest so far, as
// the payslip's header brought them into the context; the second grows within one operation.
Dec straordinarioAnno(const CalcoloBustaContext* ctx) {
    return Dec::carica(ctx->progressivi.imponibiliAnno[5], 7);
}
Dec convertitoAnno(const CalcoloBustaContext* ctx) {
    return Dec::carica(ctx->progressivi.oreStraordinarioFigurativo, 7);
}
void impostaConvertitoAnno(CalcoloBustaContext* ctx, Dec ore) {
    ore.salva(ctx->progressivi.oreStraordinarioFigurativo, 7);
}

// The contract's rule.
char regola(const char* contratto) {
    return pds::dec(contratto, tc::TC_ELEMENTO_BANCA_ORE).zero()
               ? ' '
               : pds::lettera(contratto, tc::TC_REGOLA_BANCA_ORE);
}
bool percentualeMensile(const char* contratto) {
    return !pds::dec(contratto, tc::TC_PERCENTUALE_BANCA_ORE).zero() &&
           pds::lettera(contratto, tc::TC_TIPO_PERCENTUALE_BANCA_ORE) == 'M';
}

// The employee's contract record ('1', contract code and letter of the master); false when the
// contract table holds none.
bool leggiContratto(const char* anagrafica, std::vector<char>& contratto) {
    contratto.assign(DIMENSIONE_RECORD, ' ');
    pds::setLettera(contratto.data(), tc::TC_TIPO, '1');
    std::memcpy(pds::posto(contratto.data(), tc::TC_CONTRATTO),
                pds::posto(anagrafica, dip::DIP_CONTRATTO), tc::TC_CONTRATTO.lunghezza);
    pds::setLettera(contratto.data(), tc::TC_LIVELLO, pds::lettera(anagrafica, dip::DIP_LIVELLO));
    return labor::svc4::LeggiArchivioLire_Euro(0, 0, '1', ARCHIVIO_TABCO, contratto.data(), 1) ==
           1;
}

}  // namespace

int fnControllaCausaleBancaOre(CalcoloBustaContext* ctx, const char* definizione, int modo,
                               const Dec* oreDigitate, int rigaInserita) {
    const Banca tipo = tipoBanca(definizione);
    if (tipo == Banca::Nessuna) return 0;
    if (pds::lettera(definizione, ca::CA_UNITA) != 'H')
        return rifiuta(modo,
                       "Le causali utilizzate per la banca ore vanno utilizzate sempre su base "
                       "oraria.");
    const char* anagrafica = ctx->anagraficaDipendente;
    if (pds::lettera(anagrafica, dip::DIP_AVVISO_RIPOSO_COMPENSATIVO) != 'S')
        return rifiuta(
            modo,
            "Non \xe8 stata attivata la gestione della banca ore nella scheda anagrafica "
            "del dipendente.");
    std::vector<char> contratto;
    switch (tipo) {
        case Banca::Goduti: {
            // The rest taken may not exceed the rest still available.
            if (oreDigitate == nullptr) return 0;
            const char* altri = ctx->altriDatiBusta;
            const Dec disponibili = pds::dec(altri, ab::AB_ORE_RIPOSO_COMPENSATIVO) +
                                    pds::dec(altri, ab::AB_ORE_RIPOSO_COMPENSATIVO_2) +
                                    pds::dec(altri, ab::AB_ORE_BANCA_ORE);
            if (*oreDigitate > disponibili)
                return segnala(
                    modo, LIVELLO_AVVISO,
                    fmt::format("Le ore di riposo digitate superano il valore massimo di "
                                "riposi compensativi utilizzabili, che attualmente "
                                "\xe8 di {} ore",
                                ore(disponibili)),
                    ESITO_AVVISO);
            return 0;
        }
        case Banca::MeseRecupero: {
            int mese = pds::intero(anagrafica, dip::DIP_MESE_RIPOSO_COMPENSATIVO);
            if (mese == 0 && leggiContratto(anagrafica, contratto))
                mese = pds::intero(contratto.data(), tc::TC_MESE_RIPOSO_COMPENSATIVO);
            if (mese == pds::intero(ctx->recordBusta, bu::BU_MESE)) return 0;
            return rifiuta(
                modo,
                "La causale non pu\xf2 essere inserita manualmente poich\xe8 la sua gestione "
                "dipende dalla presenza del mese di recupero sul contratto o sulla "
                "scheda anagrafica del dipendente. E' possibile utilizzare le causali "
                "con le personalizzazioni MGORI1/2/3.");
        }
        case Banca::FineRapporto:
            if (pds::lettera(ctx->recordBusta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S') return 0;
            return rifiuta(
                modo,
                "La causale non pu\xf2 essere inserita manualmente poich\xe8 la sua gestione "
                "dipende dalla presenza di un fine rapporto in busta paga.");
        default:
            break;
    }
    if (tipo != Banca::Maturati || !leggiContratto(anagrafica, contratto)) return 0;
    const char* c = contratto.data();
    // A yearly bank sets the rest aside when the year's totals are reset, never from a row.
    if (!pds::dec(c, tc::TC_PERCENTUALE_BANCA_ORE).zero() &&
        pds::lettera(c, tc::TC_TIPO_PERCENTUALE_BANCA_ORE) == 'A')
        return rifiuta(
            modo,
            "Si \xe8 optato per l'istituto della banca ore annuale in %, di conseguenza "
            "non \xe8 possibile utilizzare le causali con personalizzazioni STFIG -> "
            "Riposi compensativi maturati, in quanto l'accantonamento verr\xe0 effettuato "
            "annualmente in fase di azzeramento progressivi annuali.");
    // Under a yearly limit of conversion the rest accrued this year may not pass the limit. The
    // context's converted total is read, not grown: the entry check that follows grows it once.
    if (regola(c) == 'L' && oreDigitate != nullptr) {
        const Dec convertite =
            convertitoAnno(ctx) + quantitaRighe(ctx, rigaInserita, rigaMaturati) + *oreDigitate;
        if (convertite > pds::dec(c, tc::TC_ELEMENTO_BANCA_ORE))
            return segnala(modo, LIVELLO_AVVISO,
                           "Le ore di straordinario convertite in riposo compensativo superano il "
                           "limite massimo definito sul contratto entro cui poter eseguire la "
                           "conversione in riposi compensativi.",
                           ESITO_AVVISO);
    }
    return 0;
}

int fnControllaBancaOreInserimento(CalcoloBustaContext* ctx, const char* entrata,
                                   const char* definizione, int rigaInserita) {
    const Dec digitate = pds::dec(entrata, cb::CB_QUANTITA);
    if (fnControllaCausaleBancaOre(ctx, definizione, 0, &digitate, rigaInserita) == -1) return -1;
    const char* anagrafica = ctx->anagraficaDipendente;
    if (pds::lettera(anagrafica, dip::DIP_AVVISO_RIPOSO_COMPENSATIVO) != 'S') return 0;
    std::vector<char> contratto;
    if (!leggiContratto(anagrafica, contratto)) return 0;
    if (!causaleStraordinario(definizione)) return 0;
    const char* c = contratto.data();
    const Dec soglia = pds::dec(c, tc::TC_ELEMENTO_BANCA_ORE);
    const std::string dopo =
        " ore sono da imputare come straordinario, le ore residue sono da convertire in riposi "
        "compensativi tramite la causale con personalizzazione STFIG - Riposi compensativi "
        "maturati.";
    switch (regola(c)) {
        case 'F': {
            const Dec svolte =
                straordinarioAnno(ctx) + quantitaRighe(ctx, rigaInserita, rigaStraordinario);
            if (svolte + digitate <= soglia) return 0;
            if (svolte.zero())
                annota(
                    LIVELLO_RIFIUTO,
                    fmt::format("Non \xe8 possibile confermare i dati in inserimento poich\xe9 si "
                                "supererebbe la franchigia di {} ore. {}{}",
                                ore(soglia), ore(soglia), dopo));
            else if (svolte < soglia)
                annota(LIVELLO_RIFIUTO,
                       fmt::format(
                           "Ad oggi sono gi\xe0 state svolte {} ore di straordinario. Non \xe8 "
                           "possibile confermare i dati in inserimento poich\xe8 si "
                           "supererebbe la franchigia di {} ore. {}{}",
                           ore(svolte), ore(soglia), ore(soglia - svolte), dopo));
            else
                annota(
                    LIVELLO_RIFIUTO,
                    fmt::format("Ad oggi sono gi\xe0 state svolte {} ore di lavoro straordinario, "
                                "la franchigia quindi, \xe8 stata raggiunta. Le ore di "
                                "straordinario vanno convertite in riposi compensativi da "
                                "esporre con la causale con personalizzazione STFIG - Riposi "
                                "compensativi maturati.",
                                ore(svolte)));
            return 1;
        }
        case 'L': {
            const Dec convertite =
                convertitoAnno(ctx) + quantitaRighe(ctx, rigaInserita, rigaMaturati);
            impostaConvertitoAnno(ctx, convertite);
            if (convertite + digitate > soglia) {
                if (convertite >= soglia) return 0;
                annota(
                    LIVELLO_RIFIUTO,
                    fmt::format("Ad oggi sono gi\xe0 state svolte {} ore di lavoro straordinario "
                                "convertito in riposi compensativi, con la causale in "
                                "inserimento il limite \xe8 stato superato. {} ore sono da "
                                "convertire in riposi compensativi tramite la causale con "
                                "personalizzazione STFIG - Riposi compensativi maturati. Le ore "
                                "residue sono da retribuire come straordinario.",
                                ore(convertite), ore(soglia - convertite)));
                return 1;
            }
            annota(
                LIVELLO_RIFIUTO,
                fmt::format("Per il dipendente \xe8 stato scelto di non retribuire le prime {} ore "
                            "di lavoro straordinario svolte annualmente. {} ore devono essere "
                            "convertite in riposi compensativi ed inserite tramite la causale "
                            "con personalizzazione STFIG - Riposi compensativi maturati.",
                            ore(soglia), ore(digitate)));
            return 1;
        }
        default:
            break;
    }
    if (!percentualeMensile(c)) return 0;
    switch (pds::lettera(anagrafica, dip::DIP_SCELTA_BANCA_ORE)) {
        case 'A':
            annota(LIVELLO_AVVISO,
                   pds::lettera(c, tc::TC_BANCA_ORE_MAGGIORATA) == 'S'
                       ? "Le ore di lavoro straordinario devono essere interamente convertite in "
                         "riposi compensativi e maggiorate della percentuale di straordinario."
                       : "Le ore di lavoro straordinario devono essere interamente convertite in "
                         "riposi compensativi.");
            break;
        case 'P':
            annota(LIVELLO_AVVISO,
                   fmt::format("Le ore di lavoro straordinario devono essere convertite al {}% in "
                               "riposi compensativi. La restante parte va retribuita normalmente",
                               ore(pds::dec(c, tc::TC_PERCENTUALE_BANCA_ORE))));
            break;
        default:
            break;
    }
    return 0;
}

namespace {

// A text of the conversion, shown when the run still shows them; then the run shows no more.
void mostra(int* modo, const std::string& testo) {
    if (*modo == 0) return;
    fnMessaggioBusta(6, 19, 0, 12, testo.c_str());
    *modo = 0;
}

void aggiungiConvertite(char* busta, Dec ore) {
    pds::setDec(busta, bu::BU_ORE_CONVERTITE_RIPOSO,
                pds::dec(busta, bu::BU_ORE_CONVERTITE_RIPOSO) + ore);
}

// The yearly franchise: the overtime of the year beyond it is converted.
int convertiFranchigiaAnnua(CalcoloBustaContext* ctx, const char* contratto, char* r, Dec svolte,
                            int* modo) {
    char* busta = ctx->recordBusta;
    const Dec soglia = pds::dec(contratto, tc::TC_ELEMENTO_BANCA_ORE);
    const Dec q = valori::quantita(r);
    svolte = svolte + straordinarioAnno(ctx) + pds::dec(busta, bu::BU_ORE_STRAORDINARIO_FRANCHIGIA);
    const Dec totale = svolte + q;
    if (totale <= soglia) return 1;
    if (svolte >= soglia) {
        mostra(modo,
               fmt::format("Ad oggi sono gi\xe0 state svolte {} ore di lavoro straordinario, la "
                           "franchigia quindi, \xe8 stata raggiunta.\nConfermando i dati in "
                           "inserimento, le ore saranno interamente convertite in riposi "
                           "compensativi.",
                           ore(svolte)));
        pds::setLettera(busta, bu::BU_CONVERSIONE_BANCA_ORE, 'S');
        aggiungiConvertite(busta, q);
        return 0;
    }
    const std::string superata = fmt::format(
        "Confermando i dati in inserimento, la franchigia di {} ore sar\xe0 superata e le ore "
        "successive convertite in riposi compensativi.",
        ore(soglia));
    if (!svolte.zero())
        mostra(modo, fmt::format("Ad oggi sono gi\xe0 state svolte {} ore di straordinario. {}",
                                 ore(svolte), superata));
    else if (*modo == 2)
        mostra(modo, superata +
                         " Inoltre, saranno retribuite con la maggiorazione prevista nella causale "
                         "riportata dalla sezione straordinario e maggiorazioni della tabella "
                         "contratti.");
    else
        mostra(modo, superata);
    pds::setDec(r, rcb::RCB_ORE, soglia - svolte);
    aggiungiConvertite(busta, totale - soglia);
    return 0;
}

// The yearly limit: the overtime is converted up to the limit, the rest is paid. Its texts are
// shown whatever the run's mode.
int convertiLimiteAnnuo(CalcoloBustaContext* ctx, const char* contratto, char* r, int* modo) {
    char* busta = ctx->recordBusta;
    const Dec limite = pds::dec(contratto, tc::TC_ELEMENTO_BANCA_ORE);
    const Dec q = valori::quantita(r);
    const bool maggiorate = *modo == 2;
    const Dec convertite = convertitoAnno(ctx) + pds::dec(busta, bu::BU_ORE_CONVERTITE_RIPOSO);
    impostaConvertitoAnno(ctx, convertite);
    const Dec totale = convertite + q;
    int sempre = 1;
    if (totale > limite) {
        if (convertite >= limite) return 1;
        pds::setDec(r, rcb::RCB_ORE, totale - limite);
        aggiungiConvertite(busta, limite - convertite);
        const std::string inizio = fmt::format(
            "Ad oggi sono gi\xe0 state svolte {} ore di lavoro straordinario convertito in riposi "
            "compensativi, con la causale in inserimento il limite \xe8 stato superato. {} ore ",
            ore(convertite), ore(totale - limite));
        mostra(&sempre,
               maggiorate
                   ? fmt::format("{}saranno retribuite con la causale di straordinario mentre "
                                 "{} ore saranno retribuite con la maggiorazione prevista "
                                 "nella causale riportata dalla sezione straordinario e "
                                 "maggiorazioni della tabella contratti.",
                                 inizio, ore(limite - convertite))
                   : inizio + "saranno normalmente retribuite.");
    } else {
        mostra(
            &sempre,
            maggiorate
                ? fmt::format("Per il dipendente \xe8 stato scelto di retribuire in percentuale "
                              "ridotta le prime {} ore di lavoro straordinario svolte "
                              "annualmente. {} ore saranno convertite in riposi compensativi e "
                              "retribuite con la maggiorazione prevista nella causale riportata "
                              "dalla sezione straordinario e maggiorazioni della tabella "
                              "contratti.",
                              ore(limite), ore(q))
                : fmt::format("Per il dipendente \xe8 stato scelto di non retribuire le prime {} "
                              "ore di lavoro straordinario svolte annualmente. {} ore verranno "
                              "convertite in riposi compensativi.",
                              ore(limite), ore(q)));
        pds::setLettera(busta, bu::BU_CONVERSIONE_BANCA_ORE, 'S');
        aggiungiConvertite(busta, q);
    }
    *modo = 0;
    return 0;
}

// The monthly percentage: the employee converts all the overtime of the month or the contract's
// share of it.
int convertiPercentualeMensile(CalcoloBustaContext* ctx, const char* contratto, int n, int evento,
                               int* modo, int causaleMaggiorazione) {
    char* busta = ctx->recordBusta;
    char* r = riga(ctx, n);
    const Dec q = valori::quantita(r);
    const bool maggiorata = pds::lettera(contratto, tc::TC_BANCA_ORE_MAGGIORATA) == 'S';
    switch (pds::lettera(ctx->anagraficaDipendente, dip::DIP_SCELTA_BANCA_ORE)) {
        case 'P': {
            const Dec percentuale = pds::dec(contratto, tc::TC_PERCENTUALE_BANCA_ORE);
            mostra(modo, fmt::format("Le ore di lavoro straordinario saranno convertite al {}% in "
                                     "riposi compensativi.\nLa restante parte sar\xe0 retribuita "
                                     "normalmente",
                                     ore(percentuale)));
            const Dec convertite = Dec::dividi(q * percentuale, Dec::daIntero(100));
            pds::setDec(r, rcb::RCB_ORE, q - convertite);
            aggiungiConvertite(busta, convertite);
            return 0;
        }
        case 'A': {
            mostra(modo, maggiorata ? "Le ore di lavoro straordinario saranno interamente "
                                      "convertite in riposi compensativi e maggiorate della "
                                      "percentuale di straordinario."
                                    : "Le ore di lavoro straordinario saranno interamente "
                                      "convertite in riposi compensativi.");
            Dec convertite = q;
            if (maggiorata)
                fnOreStraordinarioMaggiorate(ctx, n, evento, &convertite, causaleMaggiorazione);
            aggiungiConvertite(busta, convertite);
            pds::setLettera(busta, bu::BU_CONVERSIONE_BANCA_ORE, 'S');
            return 0;
        }
        default:
            return 1;
    }
}

}  // namespace

int fnConvertiStraordinarioBancaOre(CalcoloBustaContext* ctx, int n, int evento, int* modo,
                                    Dec importoFestivita, int causaleMaggiorazione) {
    char* busta = ctx->recordBusta;
    pds::setDec(busta, bu::BU_ORE_CONVERTITE_RIPOSO, Dec{});
    pds::setLettera(busta, bu::BU_CONVERSIONE_BANCA_ORE, 'N');
    const char* anagrafica = ctx->anagraficaDipendente;
    if (pds::lettera(anagrafica, dip::DIP_AVVISO_RIPOSO_COMPENSATIVO) != 'S') return 1;
    if (n < 0 || n >= riga_causale::NUMERO_RIGHE) return 1;
    Dec svolte;
    for (int k = 0; k < riga_causale::NUMERO_RIGHE; ++k) {
        if (codiceRiga(ctx, k) == 0) break;
        const char* r = riga(ctx, k);
        if (k != n && rigaStraordinario(r)) {
            svolte = svolte + valori::quantita(r);
            impostaConvertitoAnno(ctx, convertitoAnno(ctx) + valori::quantita(r));
        }
        if (rigaMaturati(r)) aggiungiConvertite(busta, valori::quantita(r));
    }
    std::vector<char> contratto;
    if (!leggiContratto(anagrafica, contratto)) return 1;
    const char* c = contratto.data();
    char* r = riga(ctx, n);
    if (!rigaStraordinario(r)) {
        // The suppressed holidays, which some agreements turn into rest at the user's choice.
        if (!valori::unaDelle(r, {"FERSO", "FECSO"})) return 1;
        if (fnMessaggioBusta(6, 19, 0, 76,
                             "Alcuni CCNL prevedono la conversione dei giorni di festivit\xe0 "
                             "civile/religiosa soppressa in riposi compensativi.\nSi desidera "
                             "eseguire tale conversione? ") != 0)
            return 1;
        pds::setLettera(busta, bu::BU_CONVERSIONE_BANCA_ORE, 'S');
        aggiungiConvertite(busta, importoFestivita);
        return 0;
    }
    switch (regola(c)) {
        case 'F':
            return convertiFranchigiaAnnua(ctx, c, r, svolte, modo);
        case 'L':
            return convertiLimiteAnnuo(ctx, c, r, modo);
        default:
            break;
    }
    if (percentualeMensile(c))
        return convertiPercentualeMensile(ctx, c, n, evento, modo, causaleMaggiorazione);
    if (regola(c) != 'M') return 1;
    const std::string franchigia = ore(pds::dec(c, tc::TC_ELEMENTO_BANCA_ORE));
    mostra(
        modo,
        *modo == 2
            ? fmt::format("Per il dipendente \xe8 stato scelto di retribuire in percentuale "
                          "ridotta le prime {} ore di lavoro straordinario svolte "
                          "giornalmente. Queste saranno convertite in riposi compensativi e "
                          "retribuite con la maggiorazione prevista nella causale riportata "
                          "dalla dalla sezione straordinario e maggiorazioni della tabella "
                          "contratti.",
                          franchigia)
            : fmt::format("Per il dipendente \xe8 stato scelto di non retribuire le prime {} ore "
                          "di lavoro straordinario svolte giornalmente. Queste verranno "
                          "convertite in riposi compensativi.",
                          franchigia));
    Dec resto = valori::quantita(r);
    fnFranchigiaGiornalieraPresenze(ctx, c, &resto, evento);
    pds::setDec(r, rcb::RCB_ORE, resto);
    if (resto.zero()) pds::setLettera(busta, bu::BU_CONVERSIONE_BANCA_ORE, 'S');
    return 0;
}

namespace {

// The overtime item of an attendance event: the first of its pay items, in order, whose
// definition is an overtime item; the walk stops at the first empty code. False when none.
bool eventoDiStraordinario(const char* evento) {
    std::vector<char> definizione(DIMENSIONE_RECORD, '\0');
    for (int k = 0; k < 6; ++k) {
        const int codice = k == 0 ? pds::intero(evento, ev::EV_CAUSALE)
                                  : pds::intero(evento, ev::EV_CAUSALI, k - 1);
        if (codice == 0) return false;
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', ARCHIVIO_CAUSA, definizione.data(),
                                                1) != 1)
            continue;
        if (definizioneStraordinario(definizione.data())) return true;
    }
    return false;
}

}  // namespace

int fnFranchigiaGiornalieraPresenze(CalcoloBustaContext* ctx, const char* contratto, Dec* oreRiga,
                                    int eventoChiesto) {
    isam::ArchivioAperto pres("pres", 'r', 'm');
    if (!pres) return 0;
    char* busta = ctx->recordBusta;
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const int anno = ctx->annoRiferimento;
    const int mese = ctx->meseRiferimento;
    const int ultimo = core::dataDaNumero(pds::data(busta, bu::BU_PERIODO_FINE)).giorno;
    std::vector<char> r(static_cast<std::size_t>(pr::tracciato.lunghezza), '\0');
    pds::setLettera(r.data(), pr::PR_TIPO, 'A');
    pds::setIntero(r.data(), pr::PR_ANNO, anno);
    pds::setIntero(r.data(), pr::PR_MESE, mese);
    pds::setIntero(r.data(), pr::PR_GIORNO,
                   core::dataDaNumero(pds::data(busta, bu::BU_PERIODO_INIZIO)).giorno);
    pds::setIntero(r.data(), pr::PR_DIPENDENTE, dipendente);
    const bool solidarieta = pds::lettera(ctx->recordDitta, pds::ditte::DT_ORARIO_CALCOLATO) == 'V';
    std::vector<char> evento(static_cast<std::size_t>(ev::tracciato.lunghezza), '\0');
    bool trovate = false;
    for (int rc = pres.leggiDaChiave(r); rc == 0; rc = pres.leggiSuccessivo(r)) {
        const char* g = r.data();
        if (pds::lettera(g, pr::PR_TIPO) != 'A' || pds::intero(g, pr::PR_ANNO) != anno ||
            pds::intero(g, pr::PR_MESE) != mese || pds::intero(g, pr::PR_GIORNO) > ultimo)
            break;
        if (pds::intero(g, pr::PR_DIPENDENTE) != dipendente) continue;
        trovate = true;
        const int giorno = pds::intero(g, pr::PR_GIORNO);
        Dec franchigia = pds::dec(contratto, tc::TC_ELEMENTO_BANCA_ORE);
        for (int k = 0; k < 5 && franchigia > Dec{}; ++k) {
            const int codice = pds::intero(g, pr::PR_EVENTO, k);
            if (fnLeggiTabellaEventi(codice, evento.data()) != 1) continue;
            if (solidarieta &&
                fnIsVocePresenzeCigSolidarieta(ctx->recordDitta, giorno, evento.data(), 'C') == 0)
                continue;
            if (!eventoDiStraordinario(evento.data())) continue;
            const Dec oreEvento = pds::dec(g, pr::PR_ORE_EVENTO, k);
            const Dec convertite = oreEvento <= franchigia ? oreEvento : franchigia;
            if (codice == eventoChiesto) {
                aggiungiConvertite(busta, convertite);
                *oreRiga = *oreRiga - convertite;
            }
            franchigia = franchigia - convertite;
        }
    }
    return trovate ? 1 : 0;
}

int fnOreStraordinarioMaggiorate(CalcoloBustaContext* ctx, int n, int evento, Dec* risultato,
                                 int causale) {
    if (n < 0 || n >= riga_causale::NUMERO_RIGHE) return 0;
    const Dec q = valori::quantita(riga(ctx, n));
    std::vector<char> definizione(DIMENSIONE_RECORD, '\0');
    int codice = 0;
    if (evento > 0) {
        std::vector<char> e(static_cast<std::size_t>(ev::tracciato.lunghezza), '\0');
        if (fnLeggiTabellaEventi(evento, e.data()) == 1) {
            const std::string_view genere = pds::testo(e.data(), ev::EV_MARCA);
            if (genere != "STD" && genere != "STN") codice = pds::intero(e.data(), ev::EV_CAUSALE);
        }
    }
    if (codice == 0 && causale > 0 && q > Dec{}) codice = causale;
    if (codice == 0 || labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', ARCHIVIO_CAUSA,
                                                           definizione.data(), 1) != 1)
        return 0;
    const Dec percentuale = pds::dec(definizione.data(), ca::CA_PERCENTUALE_PROPOSTA);
    if (percentuale.zero()) return 0;
    *risultato = Dec::dividi(q * (Dec::daIntero(100) + percentuale), Dec::daIntero(100));
    return 1;
}

}  // namespace kal::payslip
