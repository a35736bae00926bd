#include "payslip_engine/causali_eventi_presenze.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/causali_tainqcoe.hpp"
#include "payslip_engine/cigsol_busta.hpp"
#include "payslip_engine/contesto_busta.hpp"
#include "payslip_engine/definizioni_causali.hpp"
#include "payslip_engine/libro_ferie_busta.hpp"
#include "payslip_engine/messaggi_busta.hpp"
#include "payslip_engine/presenze_busta.hpp"
#include "payslip_engine/righe_causali.hpp"
#include "payslip_engine/tracciato_host_busta.hpp"
#include "payslip_engine/valori_modulo.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace dip = pds::dip;
namespace ev = pds::eventi;
namespace rcb = pds::riga_causale_busta;
using core::Dec;

constexpr int RIGHE = 40;

void nonDisponibile(const char* nome) {
    const std::string testo = std::string("Calcolo della busta interrotto: il passo ") + nome +
                              " non e' ancora disponibile. La busta non e' stata calcolata e non "
                              "va registrata.";
    sbErroreBusta(99, testo.c_str());
}

bool leggiDefinizione(int codice, std::vector<char>& definizione) {
    definizione.assign(DIMENSIONE_RECORD, '\0');
    return codice > 0 && labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', ARCHIVIO_CAUSA,
                                                             definizione.data(), 1) >= 1;
}

bool inizia(std::string_view p, std::initializer_list<std::string_view> codici) {
    for (std::string_view c : codici)
        if (p.substr(0, c.size()) == c) return true;
    return false;
}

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

bool conVoci(const VoceRaccolta* tabella) {
    return tabella[0].causale != 0;
}

// The common construction of a row: item, kind 'C', quantity and the definition's rate and unit
// amount, the event's fixed-month limit and rate, the dates of a dated item. False when the row
// was not built (no free row, or the definition cannot be read); -1 through `fermo` when a
// development it needs is missing.
bool costruisciRiga(CalcoloBustaContext* ctx, const VoceEventoMese& voce, int causale,
                    const char* evento, int* righe, bool* fermo) {
    if (*righe >= RIGHE) return false;
    const int n = *righe;
    char* r = riga(ctx, n);
    sbAzzeraRigaCausale(ctx->righeCausali[0], n);
    scriviParola(r, rcb::RCB_CODICE, causale);
    pds::setLettera(r, rcb::RCB_TIPO, 'C');
    pds::setDec(r, rcb::RCB_PERCENTUALE, Dec{});
    pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, Dec{});
    Dec quantita = Dec::carica(voce.quantita, 7);
    std::vector<char> definizione;
    if (!leggiDefinizione(causale, definizione)) return false;
    const char* d = definizione.data();
    pds::setDec(r, rcb::RCB_PERCENTUALE, pds::dec(d, ca::CA_PERCENTUALE_PROPOSTA));
    const Dec unitario = valoriModulo().flagValuta != 0 ? pds::dec(d, ca::CA_UNITARIO_EURO)
                                                        : pds::dec(d, ca::CA_UNITARIO_LIRE);
    pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, unitario);
    pds::setLettera(r, rcb::RCB_BLOCCATA, ctx->modoCalcolo == 0 && !unitario.zero() ? 1 : 0);
    // The event's fixed-month item never goes beyond the month's quantity.
    if (evento != nullptr && pds::intero(evento, ev::EV_CAUSALE_MESE_FISSO) == causale) {
        const char* a = ctx->anagraficaDipendente;
        const Dec limite = fnDipendenteConImportoFisso(ctx) == 1
                               ? pds::dec(a, dip::DIP_305)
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
        const auto riposo = serviziCausaliPresenze().sbStraordinarioARiposo;
        if (riposo == nullptr) {
            nonDisponibile("sbStraordinarioARiposo");
            *fermo = true;
            return true;
        }
        riposo(ctx, righe, voce.evento, d, voce.oreGrezze);
    }
    return true;
}

template <typename F>
bool sviluppo(F* routine, const char* nome) {
    if (routine != nullptr) return true;
    nonDisponibile(nome);
    return false;
}

}  // namespace

ServiziCausaliPresenze& serviziCausaliPresenze() {
    static ServiziCausaliPresenze servizi;
    return servizi;
}

void sbControllaResiduiFeriePermessi(CalcoloBustaContext* ctx, int causale, const char* quantita) {
    std::vector<char> definizione;
    if (!leggiDefinizione(causale, definizione)) return;
    const char gruppo = pds::lettera(definizione.data(), ca::CA_GRUPPO);
    const bool precedente = gruppo == '5' || gruppo == '2';
    const bool corrente = gruppo == '6' || gruppo == '8';
    if (!precedente && !corrente) return;
    const bool ferie = gruppo == '5' || gruppo == '6';
    const int anno = ctx->annoRiferimento;
    // The residues are those of the holiday and leave ledger, in force for every year the
    // payslips are computed for.
    if (fnNuovaGestioneFeriePermessi(anno) != 1) return;
    char residuo[7] = {};
    fnCalcolaResiduiFeper(ctx, ctx->recordDitta, ctx->anagraficaDipendente, ferie ? 'F' : 'P', anno,
                          ctx->meseRiferimento,
                          pds::intero(ctx->anagraficaDipendente, dip::DIP_NUMERO),
                          precedente ? '#' : '5', residuo, 0, 0, 0, "");
    const Dec r = Dec::carica(residuo, 7);
    const Dec q = Dec::carica(quantita, 7);
    if (q <= r || (precedente && r.zero())) return;
    char importo[32];
    std::snprintf(importo, sizeof importo, "%12s", r.testo(3).c_str());
    char testo[480];
    if (precedente)
        std::snprintf(
            testo, sizeof testo,
            ferie ? "Il numero di ore/giorni di ferie inserite risulta superiore alle ferie "
                    "non godute dall'anno precedente, ammontanti a %16.16s.\nIl valore "
                    "eccedente verrà stornato dal monte dell'anno corrente."
                  : "Il numero di ore di permessi inseriti risulta superiore ai permessi "
                    "non goduti dall'anno precedente, ammontanti a %16.16s.\nIl valore "
                    "eccedente verrà stornato dal monte dell'anno corrente.",
            importo);
    else
        std::snprintf(
            testo, sizeof testo,
            ferie ? "Il numero di ore/giorni di ferie inserite risulta superiore alle ferie "
                    "non godute dall'anno corrente, ammontanti a %16.16s. Il valore in "
                    "eccesso verrà considerato come valore negativo del non goduto "
                    "dell'anno corrente."
                  : "Il numero di permessi inseriti risulta superiore ai permessi non "
                    "goduti dall'anno corrente, ammontanti a %16.16s. Il valore in "
                    "eccesso verrà considerato come valore negativo del non goduto "
                    "dell'anno corrente.",
            importo);
    fnMessaggioBusta(0, 0, 0, 12, testo);
}

int fnGeneraCausaliDaEventiMese(CalcoloBustaContext* ctx, char* busta, int* righe) {
    RaccoltaEventiMese raccolta;
    // 1. The payslip's wage-supplement work records go: the rows are built again.
    char percorso[260] = {};
    if (fnNuovaCig_SetPathArc(0, percorso) > 0)
        fnCancellaRecordCigsolBusta(ctx, percorso, 0, busta, ctx->datiNuovoConguaglio, nullptr,
                                    nullptr);
    const bool meseDiviso = pds::lettera(ctx->recordDitta, pds::ditte::DT_569) == 'V';
    const bool dirigente = ctx->tabelle.codiceRetribuzioneQualifica[0] == 'D';
    std::vector<char> evento(static_cast<std::size_t>(ev::tracciato.lunghezza), '\0');
    bool fermo = false;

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
                                     "Non può essere erogata la C.I.G. per i dirigenti.");
                } else if (costruisciRiga(ctx, voce, causale, evento.data(), righe, &fermo)) {
                    raccolta.cigAssegni = true;
                }
                break;
            case CLASSE_PRESENZA_CIGO:
                raccogli(raccolta.cigo, VOCI_CIG_RACCOLTE, causale, voce.evento, voce.quantita);
                break;
            case CLASSE_PRESENZA_CIGS:
                raccogli(raccolta.cigs, VOCI_CIG_RACCOLTE, causale, voce.evento, voce.quantita);
                break;
            case CLASSE_PRESENZA_ASSCI:
                raccogli(raccolta.assci, VOCI_CIG_RACCOLTE, causale, voce.evento, voce.quantita);
                break;
            case CLASSE_PRESENZA_SOLIDARIETA:
                raccogli(raccolta.solidarieta, VOCI_SOLIDARIETA_RACCOLTE, causale, voce.evento,
                         voce.quantita);
                break;
            default:  // sickness and injury: their statements value them
                break;
        }
    }
    if (fermo) return -1;

    // 3. The developments of the gathered entries.
    ServiziCausaliPresenze& s = serviziCausaliPresenze();
    if (conVoci(raccolta.cigo) || conVoci(raccolta.cigs) || conVoci(raccolta.assci) ||
        raccolta.cigAssegni) {
        if (!sviluppo(s.sbCausaliCigDaPresenze, "sbCausaliCigDaPresenze")) return -1;
        s.sbCausaliCigDaPresenze(ctx, raccolta, ctx->annoRiferimento, ctx->meseRiferimento, righe);
    }
    if (conVoci(raccolta.solidarieta)) {
        if (!sviluppo(s.sbCausaliSolidarietaDaPresenze, "sbCausaliSolidarietaDaPresenze"))
            return -1;
        s.sbCausaliSolidarietaDaPresenze(ctx, raccolta, righe);
    }
    if (raccolta.eventoCop != 0) {
        if (!sviluppo(s.sbSviluppoCausaliCop, "sbSviluppoCausaliCop")) return -1;
        s.sbSviluppoCausaliCop(ctx, raccolta.eventoCop, 1, righe);
    }
    if (raccolta.eventoCon151 != 0) {
        if (!sviluppo(s.sbSviluppoCausaliCon151, "sbSviluppoCausaliCon151")) return -1;
        s.sbSviluppoCausaliCon151(ctx, raccolta.eventoCon151, raccolta.oreCon151, 0, righe);
    }
    if (raccolta.straordinario) {
        if (!sviluppo(s.sbCausaliStraordinarioPresenze, "sbCausaliStraordinarioPresenze"))
            return -1;
        s.sbCausaliStraordinarioPresenze(ctx, righe);
    }
    if (raccolta.congedoParentale) {
        if (!sviluppo(s.fnSviluppaCongedoParentale, "fnSviluppaCongedoParentale")) return -1;
        s.fnSviluppaCongedoParentale(ctx, 0, righe);
    }
    return 0;
}

}  // namespace kal::payslip
