#include "payslip_engine/eventi/causali_eventi_presenze.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/cigsol_busta.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/eventi/causali_carenza_malattia.hpp"
#include "payslip_engine/eventi/causali_con151.hpp"
#include "payslip_engine/eventi/congedo_parentale_presenze.hpp"
#include "payslip_engine/eventi/paghe_evento.hpp"
#include "payslip_engine/eventi/quote_mensilita_permessi.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/eventi/straordinari_presenze.hpp"
#include "payslip_engine/presenze/banca_ore.hpp"
#include "payslip_engine/presenze/cig_solidarieta_presenze.hpp"
#include "payslip_engine/presenze/fasce_straordinario.hpp"
#include "payslip_engine/presenze/presenze_busta.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace dip = pds::dip;
namespace ev = pds::eventi;
namespace rcb = pds::riga_causale_busta;
namespace tc = pds::tabco;
using core::Dec;

bool inizia(std::string_view p, std::initializer_list<std::string_view> codici) {
    for (std::string_view c : codici)
        if (p.substr(0, c.size()) == c) return true;
    return false;
}

bool conVoci(const VoceRaccolta* tabella) {
    return tabella[0].causale != 0;
}

// The conversion into compensatory rest of row `*righe` - 1 by the contract's rule, for an
// employee who converts overtime (`modo` the texts' mode, as the conversion takes it).
int convertiInRiposo(CalcoloBustaContext* ctx, int* righe, int evento, const char* definizione,
                     const char* ore, int* modo) {
    const char* a = ctx->anagraficaDipendente;
    const std::string_view p = pds::testo(definizione, ca::CA_CLASSE);
    if (p == "LASTR1" || p == "LASTR2" || p == "LASTR3" ||
        pds::lettera(definizione, ca::CA_BYTE_127) == 'D') {
        std::vector<char> contratto(DIMENSIONE_RECORD, '\0');
        pds::setLettera(contratto.data(), tc::TC_TIPO, '1');
        pds::setTesto(contratto.data(), tc::TC_CONTRATTO, pds::testo(a, dip::DIP_CONTRATTO));
        pds::setLettera(contratto.data(), tc::TC_LIVELLO, pds::lettera(a, dip::DIP_LIVELLO));
        labor::svc4::LeggiArchivioLire_Euro(0, 0, '1', "/usr/pag/base/tabco", contratto.data(), 1);
        if (pds::dec(contratto.data(), tc::TC_ELEMENTO_BANCA_ORE).zero() &&
            pds::dec(contratto.data(), tc::TC_PERCENTUALE_BANCA_ORE).zero()) {
            // A contract without the hours bank's elements: told once, the row stays as it is.
            PresenzeMeseContesto& pm = ctx->presenzeMese;
            if (pm.rispostaBancaOre == 0)
                pm.rispostaBancaOre =
                    fnMessaggioBusta(6, 19, 0, 12,
                                     "Per il dipendente \xe8 stata scelta la possibilit\xe0 di "
                                     "convertire le ore di lavoro straordinario svolte in riposi "
                                     "compensantivi, ma il contratto non risulta compilato con "
                                     "tutti gli elementi utili all'applicazione della Banca ore.") +
                    1;
            return 0;
        }
    }
    // The contract's rule converts the row just built; the hours converted (with those of the
    // month's accrued-rest row) come back as the payslip's converted hours.
    const int n = *righe - 1;
    if (n < 0) return 0;
    if (fnConvertiStraordinarioBancaOre(ctx, n, evento, modo, Dec::carica(ore, 7),
                                        codiceRiga(ctx, n)) != 0)
        return 0;
    // The converted hours go to the accrued-rest row (STFIG): without its item, or without a
    // row to hold it, the hours would be neither paid nor banked, and the payslip stops.
    std::vector<char> maturati(DIMENSIONE_RECORD, '\0');
    if (fnLeggiCausalePersonalizzazione("STFIG ", maturati.data()) != 1) return -1;
    char* busta = ctx->recordBusta;
    // A row wholly converted becomes the accrued-rest row itself; otherwise a new row takes it.
    const bool intera = pds::lettera(busta, bu::BU_CONVERSIONE_BANCA_ORE) == 'S';
    const int esistente = fnTrovaRigaPersonalizzazione(ctx, "STFIG ");
    const int s = esistente >= 0 ? esistente : intera ? n : *righe;
    if (s >= riga_causale::NUMERO_RIGHE) {
        sbErroreBusta(99,
                      "Calcolo della busta interrotto: non c'e' una riga libera per i riposi "
                      "compensativi maturati dallo straordinario. La busta non e' stata calcolata "
                      "e non va registrata.");
        return -1;
    }
    if (esistente < 0) sbAzzeraRigaCausale(ctx->righeCausali[0], s);
    sbImpostaRigaDaDefinizione(ctx, s, maturati.data(), 'C');
    char* r = riga(ctx, s);
    pds::setDec(r, rcb::RCB_ORE, pds::dec(busta, bu::BU_ORE_CONVERTITE_RIPOSO));
    pds::setDec(r, rcb::RCB_PERCENTUALE, pds::dec(maturati.data(), ca::CA_PERCENTUALE_PROPOSTA));
    if (s == *righe) *righe = s + 1;
    if (intera && esistente >= 0) {
        // The wholly converted overtime row went into the accrued-rest row already there.
        fnEliminaRigaCausale(ctx, n);
        sbCompattaRigheCausali(ctx);
        *righe = n;
    }
    return 0;
}

// The row of item `causale` (of definition `definizione`) without dates for the overtime of the
// contract table (found or made), its quantity raised by `ore` and its percentage the item's
// own; -1 when no row is free.
int rigaSenzaDate(CalcoloBustaContext* ctx, int causale, const char* definizione, Dec ore,
                  int* righe) {
    const char senzaData[4] = {};
    int n = -1;
    if (fnInserisciCausalePeriodo(ctx, causale, "      ", 6, senzaData, senzaData, &n, 2) != 1 ||
        n < 0)
        return -1;
    char* r = riga(ctx, n);
    pds::setDec(r, rcb::RCB_ORE, pds::dec(r, rcb::RCB_ORE) + ore);
    pds::setDec(r, rcb::RCB_PERCENTUALE, pds::dec(definizione, ca::CA_PERCENTUALE_PROPOSTA));
    *righe = std::max(*righe, n + 1);
    return n;
}

}  // namespace

// Adds an entry to a gathering table, summing the quantity of an item already there; a full
// table drops the entry.
void raccogli(VoceRaccolta* tabella, int posti, int causale, int evento, const char* quantita) {
    for (int k = 0; k < posti; ++k) {
        VoceRaccolta& v = tabella[k];
        if (v.causale == causale) {
            (Dec::carica(v.quantita, 7) + Dec::carica(quantita, 7)).salva(v.quantita, 7);
            return;
        }
        if (v.causale == 0) {
            v.causale = causale;
            v.evento = evento;
            std::memcpy(v.quantita, quantita, 7);
            return;
        }
    }
}

// Gathers an entry of a wage-supplement or solidarity class into the table of its class, which the
// collection's development turns into rows.
void raccogliCigSolidarieta(RaccoltaEventiMese& raccolta, int classe, int causale,
                            const VoceEventoMese& voce) {
    switch (classe) {
        case CLASSE_PRESENZA_CIGO:
            raccogli(raccolta.cigo, VOCI_CIG_RACCOLTE, causale, voce.evento, voce.quantita);
            break;
        case CLASSE_PRESENZA_CIGS:
            raccogli(raccolta.cigs, VOCI_CIG_RACCOLTE, causale, voce.evento, voce.quantita);
            break;
        case CLASSE_PRESENZA_ASSCI:
            raccogli(raccolta.assci, VOCI_CIG_RACCOLTE, causale, voce.evento, voce.quantita);
            break;
        default:
            raccogli(raccolta.solidarieta, VOCI_SOLIDARIETA_RACCOLTE, causale, voce.evento,
                     voce.quantita);
            break;
    }
}

// The pays of a row of the month before's sheet: the item's bases on the base payslip of that
// month give the unit amount the definition does not; the care and disability leave items take
// the share of the additional pays in their hourly pay.
void pagheMesePrecedente(CalcoloBustaContext* ctx, char* r, int n, const char* definizione,
                         char* altriDati) {
    char mensile[7] = {}, oraria[7] = {}, giornaliera[7] = {};
    fnScorriBustePerEvento(ctx, mensile, oraria, giornaliera, leggiParola(r, rcb::RCB_CODICE));
    const char unita = pds::lettera(definizione, ca::CA_UNITA);
    pds::setLettera(r, rcb::RCB_UNITA, unita);
    if (pds::dec(r, rcb::RCB_IMPORTO_UNITARIO).zero()) {
        if (unita == 'G') pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, Dec::carica(giornaliera, 7));
        if (unita == 'H') pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, Dec::carica(oraria, 7));
    }
    const std::string_view p = pds::testo(definizione, ca::CA_CLASSE);
    if (unita == 'H' && (inizia(p, {"ALCIN"}) || p == "FAHAN1" || p == "FAHAN2" || p == "FIHAN1" ||
                         p == "HANDIC" || p == "ASHAND")) {
        sbPagaOrariaQuoteMensilitaAggiuntive(ctx, ctx->recordDitta, ctx->anagraficaDipendente,
                                             ctx->recordBusta, altriDati, n, oraria, mensile, 0);
        pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, Dec::carica(oraria, 7));
    }
}

// The common construction of a row: item, kind 'C', quantity and the definition's rate and unit
// amount, the event's fixed-month limit and rate, the dates of a dated item. False when the row
// was not built (no free row, or the definition cannot be read); -1 through `fermo` when a
// development it needs is missing.
bool costruisciRiga(CalcoloBustaContext* ctx, const VoceEventoMese& voce, int causale,
                    const char* evento, int* righe, bool* fermo, char* altriDati,
                    bool conPaghe) {
    if (*righe >= riga_causale::NUMERO_RIGHE) return false;
    const int n = *righe;
    char* r = riga(ctx, n);
    sbAzzeraRigaCausale(ctx->righeCausali[0], n);
    scriviParola(r, rcb::RCB_CODICE, causale);
    pds::setLettera(r, rcb::RCB_TIPO, 'C');
    pds::setDec(r, rcb::RCB_PERCENTUALE, Dec{});
    pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, Dec{});
    Dec quantita = Dec::carica(voce.quantita, 7);
    std::vector<char> definizione;
    if (!leggiDefinizioneCausale(causale, definizione)) return false;
    const char* d = definizione.data();
    pds::setDec(r, rcb::RCB_PERCENTUALE, pds::dec(d, ca::CA_PERCENTUALE_PROPOSTA));
    const Dec unitario = valoriModulo().flagValuta != 0 ? pds::dec(d, ca::CA_UNITARIO_EURO)
                                                        : pds::dec(d, ca::CA_UNITARIO_LIRE);
    pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, unitario);
    pds::setLettera(r, rcb::RCB_BLOCCATA, ctx->modoCalcolo == 0 && !unitario.zero() ? 1 : 0);
    if (conPaghe) pagheMesePrecedente(ctx, r, n, d, altriDati);
    // The event's fixed-month item never goes beyond the month's quantity.
    if (evento != nullptr && pds::intero(evento, ev::EV_CAUSALE_MESE_FISSO) == causale) {
        const char* a = ctx->anagraficaDipendente;
        const Dec limite = fnDipendenteConImportoFisso(ctx) == 1
                               ? pds::dec(a, dip::DIP_ORE_MENSILI_PROPRIE)
                               : pds::dec(a, dip::DIP_ORE_TEMPO_PIENO);
        if (quantita > limite) quantita = limite;
    }
    pds::setDec(r, rcb::RCB_ORE, quantita);
    if (evento != nullptr && !pds::dec(evento, ev::EV_ALIQUOTA).zero())
        pds::setDec(r, rcb::RCB_PERCENTUALE, pds::dec(evento, ev::EV_ALIQUOTA));
    const std::string_view p = pds::testo(d, ca::CA_CLASSE);
    if (voce.primaData != 0) pds::setData(r, rcb::RCB_DATA_INIZIO, voce.primaData);
    if (voce.ultimaData != 0) pds::setData(r, rcb::RCB_DATA_FINE, voce.ultimaData);
    *righe = n + 1;
    if (inizia(p, {"LASTR", "FECSO", "FERSO"}) || pds::lettera(d, ca::CA_BYTE_127) == 'D') {
        pds::setTesto(r, rcb::RCB_PERSONALIZZAZIONE, p);
        if (sbStraordinarioARiposo(ctx, righe, voce.evento, d, voce.oreGrezze) < 0) {
            *fermo = true;
            return true;
        }
    }
    // A row wholly converted into rest is no longer the item's row: it takes no pays.
    if (conPaghe && leggiParola(r, rcb::RCB_CODICE) == causale) {
        // The row is completed from its definition, then valued at the pays it took.
        fnCaricaRigaCausale(ctx, n, d);
        const Dec aliquota = pds::dec(r, rcb::RCB_PERCENTUALE);
        const Dec unita = pds::dec(r, rcb::RCB_IMPORTO_UNITARIO);
        if (!aliquota.zero()) {
            if (pds::lettera(r, rcb::RCB_MAGGIORAZIONE) == 'S')
                pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO,
                            unita + Dec::dividi(unita * aliquota, Dec::daIntero(100)));
        } else {
            pds::setDec(r, rcb::RCB_IMPORTO, unita * pds::dec(r, rcb::RCB_ORE));
        }
    }
    return true;
}

// The developments of the gathered entries, in their order: the wage supplement of month
// `mese`/`anno`, the solidarity items, the COP items (current month only), the CON151 leave, the
// overtime rows and the parental leave. `mesePrecedente` 1 for the entries of the month before's
// sheet. 0 done; -1 when a development is not built yet (told).
int sviluppaRaccolta(CalcoloBustaContext* ctx, const RaccoltaEventiMese& raccolta, int anno,
                     int mese, int mesePrecedente, int* righe) {
    if (conVoci(raccolta.cigo) || conVoci(raccolta.cigs) || conVoci(raccolta.assci) ||
        raccolta.cigAssegni)
        sbCausaliCigDaPresenze(ctx, raccolta, anno, mese, righe);
    if (conVoci(raccolta.solidarieta))
        sbCausaliSolidarietaDaPresenze(ctx, raccolta, anno, mese, righe);
    // The COP items of the current month.
    if (mesePrecedente == 0 && raccolta.eventoCop != 0)
        sbCausaliCarenzaMalattia(ctx, raccolta.eventoCop, 1, righe);
    // The CON151 leave with the raw hours (mode 0 current month, 1 previous).
    if (raccolta.eventoCon151 != 0)
        sbCausaliCon151(ctx, raccolta.eventoCon151, raccolta.oreCon151, mesePrecedente, righe);
    // Without the employee's overtime code the transfer tells and writes no rows: the payslip
    // goes on.
    if (raccolta.straordinario &&
        sbRiportaStraordinariMaggiorazioni(ctx, righe) == STRAORDINARI_INTERROTTI)
        return -1;
    if (raccolta.congedoParentale) fnSviluppaCongedoParentale(ctx, righe, mesePrecedente);
    return 0;
}

int sbScriviCausaliStraordinario(CalcoloBustaContext* ctx, const TrasferimentoStraordinari& t,
                                 int* righe) {
    const bool riposo =
        pds::lettera(ctx->anagraficaDipendente, dip::DIP_AVVISO_RIPOSO_COMPENSATIVO) == 'S';
    // The texts of the conversion that mention the surcharge are shown once in the transfer.
    int modo = 2;
    for (const SlotStraordinario& s : t.slot) {
        if (s.causale == 0) break;
        if (s.ore <= Dec{}) continue;
        std::vector<char> definizione;
        if (!leggiDefinizioneCausale(s.causale, definizione)) continue;
        const int n = rigaSenzaDate(ctx, s.causale, definizione.data(), s.ore, righe);
        if (n < 0) continue;
        if (s.secondaCausale == 0 && !riposo) continue;
        Dec pagate, maggiorazione;
        if (sbCalcolaMaggiorazioneCausale(ctx, n, 0, &modo, definizione.data(), s.ore, &pagate,
                                          &maggiorazione, s.causale) != 0)
            return STRAORDINARI_INTERROTTI;
        modo = 0;
        // The surcharge of the hours goes to the second item, paid at its own percentage.
        std::vector<char> seconda;
        if (s.secondaCausale != 0 && !maggiorazione.zero() &&
            leggiDefinizioneCausale(s.secondaCausale, seconda))
            rigaSenzaDate(ctx, s.secondaCausale, seconda.data(), maggiorazione, righe);
        // The conversion may have added the accrued-rest row or taken an emptied row away.
        if (riposo) {
            const int libera = fnPrimaRigaLibera(ctx);
            *righe = libera < 0 ? riga_causale::NUMERO_RIGHE : libera;
        }
    }
    return 0;
}

int sbStraordinarioARiposo(CalcoloBustaContext* ctx, int* righe, int evento,
                           const char* definizione, const char* ore) {
    // Only an employee who turns overtime into compensatory rest keeps an hours bank.
    if (pds::lettera(ctx->anagraficaDipendente, dip::DIP_AVVISO_RIPOSO_COMPENSATIVO) != 'S')
        return 0;
    int modo = 1;
    return convertiInRiposo(ctx, righe, evento, definizione, ore, &modo);
}

int sbCalcolaMaggiorazioneCausale(CalcoloBustaContext* ctx, int n, int evento, int* modo,
                                  const char* definizione, Dec ore, Dec* pagate, Dec* maggiorazione,
                                  int causale) {
    *pagate = ore;
    *maggiorazione = ore;
    const char* a = ctx->anagraficaDipendente;
    if (pds::lettera(a, dip::DIP_AVVISO_RIPOSO_COMPENSATIVO) != 'S') return 0;
    // The entry's hours are converted on a row of their own, so that the hours the item's row
    // holds from other entries are neither converted twice nor lost.
    const int t = fnPrimaRigaLibera(ctx);
    if (t < 0) {
        sbErroreBusta(99,
                      "Calcolo della busta interrotto: non c'e' una riga libera per i riposi "
                      "compensativi maturati dallo straordinario. La busta non e' stata calcolata "
                      "e non va registrata.");
        return -1;
    }
    std::memcpy(riga(ctx, t), riga(ctx, n), static_cast<std::size_t>(rcb::tracciato.lunghezza));
    pds::setDec(riga(ctx, t), rcb::RCB_ORE, ore);
    pds::setDec(riga(ctx, n), rcb::RCB_ORE, pds::dec(riga(ctx, n), rcb::RCB_ORE) - ore);
    char grezze[7];
    ore.salva(grezze, 7);
    int fine = t + 1;
    if (convertiInRiposo(ctx, &fine, evento, definizione, grezze, modo) != 0) return -1;
    // What the rule leaves paid goes back to the item's row; a row left without hours goes.
    Dec restano;
    if (codiceRiga(ctx, t) == causale) {
        restano = pds::dec(riga(ctx, t), rcb::RCB_ORE);
        fnEliminaRigaCausale(ctx, t);
        sbCompattaRigheCausali(ctx);
    }
    char* r = riga(ctx, n);
    pds::setDec(r, rcb::RCB_ORE, pds::dec(r, rcb::RCB_ORE) + restano);
    if (pds::dec(r, rcb::RCB_ORE).zero()) {
        fnEliminaRigaCausale(ctx, n);
        sbCompattaRigheCausali(ctx);
    }
    *pagate = restano;
    // Hours wholly turned into rest increased by the overtime percentage carry their surcharge
    // in the rest: only the hours still paid take it.
    if (restano < ore && pds::lettera(a, dip::DIP_SCELTA_BANCA_ORE) == 'A') {
        std::vector<char> contratto(DIMENSIONE_RECORD, '\0');
        pds::setLettera(contratto.data(), tc::TC_TIPO, '1');
        pds::setTesto(contratto.data(), tc::TC_CONTRATTO, pds::testo(a, dip::DIP_CONTRATTO));
        pds::setLettera(contratto.data(), tc::TC_LIVELLO, pds::lettera(a, dip::DIP_LIVELLO));
        if (labor::svc4::LeggiArchivioLire_Euro(0, 0, '1', "/usr/pag/base/tabco", contratto.data(),
                                                1) == 1 &&
            pds::lettera(contratto.data(), tc::TC_BANCA_ORE_MAGGIORATA) == 'S')
            *maggiorazione = restano;
    }
    return 0;
}

int fnCostruisciRigaPresenze(CalcoloBustaContext* ctx, const VoceEventoMese& voce, int causale,
                             const char* evento, int* righe) {
    bool fermo = false;
    const bool costruita = costruisciRiga(ctx, voce, causale, evento, righe, &fermo);
    return fermo ? -1 : costruita ? 1 : 0;
}

int fnGeneraCausaliDaEventiMese(CalcoloBustaContext* ctx, char* busta, int* righe) {
    RaccoltaEventiMese raccolta;
    // 1. The payslip's wage-supplement work records go: the rows are built again.
    char percorso[260] = {};
    if (fnNuovaCig_SetPathArc(0, percorso) > 0)
        fnCancellaRecordCigsolBusta(ctx, percorso, 0, busta, ctx->datiNuovoConguaglio, nullptr,
                                    nullptr);
    const bool meseDiviso = pds::lettera(ctx->recordDitta, pds::ditte::DT_ORARIO_CALCOLATO) == 'V';
    const bool dirigente = ctx->tabelle.codiceRetribuzioneQualifica[0] == 'D';
    std::vector<char> evento(static_cast<std::size_t>(ev::tracciato.lunghezza), '\0');
    bool fermo = false;

    // The sheet's entries of one item over a period become one, as the month before's do: a row
    // per day would round each day apart and could fill the payslip's rows.
    sbAccorpaEventiMese(ctx);

    // 2. Every entry of the table.
    for (const VoceEventoMese& voce : ctx->presenzeMese.voci) {
        if (fermo) return -1;
        if (voce.evento == 0 || voce.causale == 0) continue;
        int causale = 0;
        char unita = ' ';
        std::fill(evento.begin(), evento.end(), '\0');
        const int classe = fnClassificaEventoCausale(ctx, voce.evento, &causale, 1, evento.data(),
                                                     &unita, voce.causale);
        if (classe < CLASSE_PRESENZA_INUTILIZZABILE) return -1;
        if (meseDiviso && pds::lettera(evento.data(), ev::EV_MESE_PRECEDENTE) == 'S') continue;
        switch (classe) {
            case CLASSE_PRESENZA_INUTILIZZABILE:
                continue;
            case CLASSE_PRESENZA_COP:
                raccolta.eventoCop = voce.evento;
                continue;
            case CLASSE_PRESENZA_CON151:
                raccolta.eventoCon151 = voce.evento;
                if (voce.causale == causale)
                    (Dec::carica(raccolta.oreCon151, 7) + Dec::carica(voce.oreGrezze, 7))
                        .salva(raccolta.oreCon151, 7);
                continue;
            case CLASSE_PRESENZA_STRAORDINARIO:
                raccolta.straordinario = true;
                continue;
            case CLASSE_PRESENZA_CONOR:
                raccolta.congedoParentale = true;
                continue;
            default:
                break;
        }
        if (voce.causale != causale && voce.causale > 0) {
            // The entry already holds the item it pays.
            sbControllaResiduiFeriePermessi(ctx, voce.causale, voce.quantita);
            costruisciRiga(ctx, voce, voce.causale, evento.data(), righe, &fermo);
            continue;
        }
        switch (classe) {
            case CLASSE_PRESENZA_ORDINARIA:
                sbControllaResiduiFeriePermessi(ctx, causale, voce.quantita);
                costruisciRiga(ctx, voce, causale, evento.data(), righe, &fermo);
                break;
            case CLASSE_PRESENZA_DONAZIONE:
                costruisciRiga(ctx, voce, causale, evento.data(), righe, &fermo);
                break;
            case CLASSE_PRESENZA_CIG_ASSEGNI:
                if (dirigente) {
                    fnMessaggioBusta(15, 23, 0, 12,
                                     "Non pu\xf2 essere erogata la C.I.G. per i dirigenti.");
                } else if (costruisciRiga(ctx, voce, causale, evento.data(), righe, &fermo)) {
                    raccolta.cigAssegni = true;
                }
                break;
            case CLASSE_PRESENZA_CIGO:
            case CLASSE_PRESENZA_CIGS:
            case CLASSE_PRESENZA_ASSCI:
            case CLASSE_PRESENZA_SOLIDARIETA:
                raccogliCigSolidarieta(raccolta, classe, causale, voce);
                break;
            default:  // sickness and injury: their statements value them
                break;
        }
    }
    if (fermo) return -1;

    // 3. The developments of the gathered entries.
    return sviluppaRaccolta(ctx, raccolta, ctx->annoRiferimento, ctx->meseRiferimento, 0, righe);
}

}  // namespace kal::payslip
