#include "payslip_engine/cig/maturazione_gratifiche_cig.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "payslip_engine/calendario/calendario_intervallo.hpp"
#include "payslip_engine/cig/avviso_ratei_cig.hpp"
#include "payslip_engine/cig/tfr_ore_cig.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/ev_cig_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/servizi_busta.hpp"
#include "payslip_engine/presenze/foglio_presenze.hpp"
#include "payslip_engine/presenze/tabella_eventi.hpp"
#include "payslip_engine/regole_comuni/foglio_presenze.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

using core::Dec;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace di = pds::dip;
namespace dt = pds::ditte;
namespace eb = pds::evcigbs;
namespace ec = pds::evcig;
namespace pr = pds::pres;

constexpr int CAMPO_LOG_ASSENZA = 361;
constexpr const char* ARCHIVIO_CAUSA = "/usr/pag/base/causa";
constexpr std::size_t RECORD = 2048;

LogCalcoliArg testo(const char* t) {
    LogCalcoliArg d{};
    return fnLogArgTesto(&d, t);
}

// The accumulator's steps: logged with a context, plain without.
void aggiungi(CalcoloBustaContext* ctx, char* assenza, Dec valore, const char* descrizione) {
    char v[7];
    valore.salva(v, 7);
    piu_dec_log(ctx, CAMPO_LOG_ASSENZA, "&", assenza, testo("Ore/Giorni assenza gratifica"), v,
                testo(descrizione), assenza, testo("Ore/Giorni assenza gratifica"));
}
void imposta(CalcoloBustaContext* ctx, char* assenza, Dec valore, const char* descrizione) {
    char v[7];
    valore.salva(v, 7);
    movebyte_log(ctx, CAMPO_LOG_ASSENZA, "&", assenza, testo("Ore/Giorni assenza gratifica"), v,
                 testo(descrizione), 7);
}

bool leggiDefinizione(int codice, char* definizione) {
    std::memset(definizione, 0, RECORD);
    return labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', ARCHIVIO_CAUSA, definizione, 1) == 1;
}

bool causaleCig(const char* definizione) {
    const std::string p(pds::testo(definizione, ca::CA_CLASSE));
    return fnIsCausaleCIG(p.c_str()) != 0;
}

int codiceVoce(const char* causali, int i) {
    return pds::intero(causali, cb::CB_CODICE, i);
}

// The company counts the CIG days of the month from the attendance sheet.
bool giorniDaPresenze(const char* ditta) {
    return pds::lettera(ditta, dt::DT_CONTRIBUTI_ENTI_BASE_PROPRIA) == 'S' ||
           pds::lettera(ditta, dt::DT_1024) == 'S';
}

// The Saturdays and Sundays from `inizio` to `fine`, both included.
int fineSettimana(int32_t inizio, int32_t fine) {
    int n = 0;
    for (int32_t g = inizio; inizio > 0 && g <= fine; ++g)
        if (core::giornoSettimana(g) >= 6) ++n;
    return n;
}

}  // namespace

void sbMaturazioneGratifiche_FeriePermessi(const char* ditta, const char* anagrafica,
                                           const char* busta, const char* causali, int indice,
                                           const char* definizione, char classe, char* classeOut,
                                           char* accumulatore) {
    if (classe == '3' || classe == ' ' || classe == '\0') {
        int giorni = 0;
        if (giorniDaPresenze(ditta))
            fnGiorniCigPresenze(busta, &giorni);
        else
            fnGiorniCigEventi(ditta, anagrafica, busta, causali, indice, &giorni);
        *classeOut = giorni > 15 ? '3' : ' ';
        return;
    }
    *classeOut = classe;
    if (classe != '4') return;
    Dec q = pds::dec(causali, cb::CB_QUANTITA, indice);
    if (pds::lettera(definizione, ca::CA_UNITA) == 'G')
        q = q * pds::dec(busta, bu::BU_ORE_GIORNALIERE);
    (Dec::carica(accumulatore, 7) + q).salva(accumulatore, 7);
}

void sbMaturazioneGratifiche_MensilitaAggiuntive(const char* ditta, const char* anagrafica,
                                                 const char* busta, const char* causali, int indice,
                                                 const char* definizione, char classe, int partTime,
                                                 char* assenza, int giorniDaEventi,
                                                 const char* oreCig, CalcoloBustaContext* ctx) {
    const char tipo = pds::lettera(anagrafica, di::DIP_TIPO_TREDICESIMA);
    const Dec oreMese = pds::dec(anagrafica, di::DIP_ORE_TEMPO_PIENO);
    if (classe == '1') {
        Dec{}.salva(assenza, 7);
        return;
    }
    if (classe == '3' || classe == ' ' || classe == '\0') {
        imposta(ctx, assenza, Dec{}, "Ore/Giorni assenza gratifica");
        if (ctx != nullptr)
            calclog::cancella_campo_log(fnLogCalcoliContesto(ctx), CAMPO_LOG_ASSENZA);
        int giorni = 0;
        if (giorniDaEventi != 0 || !giorniDaPresenze(ditta))
            fnGiorniCigEventi(ditta, anagrafica, busta, causali, indice, &giorni);
        else
            fnGiorniCigPresenze(busta, &giorni);
        if (giorni <= 15) return;
        classe = '2';
    }
    if (classe == '2') {
        if (partTime != 0) {
            const Dec orePt = pds::dec(busta, bu::BU_ORE);
            if (!orePt.zero())
                imposta(ctx, assenza, orePt, "Ore mensili P.T");
            else
                aggiungi(ctx, assenza, pds::dec(anagrafica, di::DIP_ORE_MENSILI_PROPRIE),
                         "Ore mensili P.T");
            return;
        }
        if (tipo == 'H')
            aggiungi(ctx, assenza, oreMese, "Ore mensili");
        else if (tipo == 'G')
            aggiungi(ctx, assenza, pds::dec(anagrafica, di::DIP_ORE_MENSILI), "Giorni mensili");
        else if (tipo == 'M')
            aggiungi(ctx, assenza, Dec::daIntero(30), "Mese intero");
        return;
    }
    if (classe != '4') return;
    const Dec q = pds::dec(causali, cb::CB_QUANTITA, indice);
    const Dec oreGiorno = pds::dec(busta, bu::BU_ORE_GIORNALIERE);
    const char unita = pds::lettera(definizione, ca::CA_UNITA);
    const std::string descrizione =
        "Ore causale " + std::string(pds::testo(definizione, ca::CA_DESCRIZIONE).substr(0, 25));
    const bool meseIntero = Dec::carica(oreCig, 7) >= oreMese;
    const auto perGiorno = [&] {
        aggiungi(ctx, assenza, oreGiorno.zero() ? Dec{} : Dec::dividi(q, oreGiorno),
                 "Ore lavorative giornaliere");
    };
    switch (tipo) {
        case 'H':
            if (unita == 'H')
                aggiungi(ctx, assenza, q, descrizione.c_str());
            else if (unita == 'G')
                aggiungi(ctx, assenza, q * oreGiorno, "Ore lavorative giornaliere");
            return;
        case 'G':
            if (unita == 'G')
                aggiungi(ctx, assenza, q, descrizione.c_str());
            else if (unita == 'H' && meseIntero)
                imposta(ctx, assenza, pds::dec(anagrafica, di::DIP_ORE_MENSILI),
                        descrizione.c_str());
            else if (unita == 'H')
                perGiorno();
            return;
        case 'M':
            if (unita == 'G')
                aggiungi(ctx, assenza, q, descrizione.c_str());
            else if (unita == 'H' && meseIntero)
                imposta(ctx, assenza, Dec::daIntero(30), descrizione.c_str());
            else if (unita == 'H')
                perGiorno();
            return;
        default:
            return;
    }
}

int fnGratificheBusta_Callback(char* busta, void* dati) {
    auto* b = static_cast<BloccoGratificheBusta*>(dati);
    std::vector<char> causali(RECORD, '\0');
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, causali.data(), 1, 0) != 0) return 1;
    const int partTime = pds::lettera(busta, bu::BU_PART_TIME) == 'P' ? 1 : 0;
    const int azienda = pds::intero(b->ditta, dt::DT_DITTA);
    char percorso[LUNGHEZZA_PERCORSO] = {};
    const bool archivio = fnPathArchivioEvCigBs(azienda, percorso) >= 1;
    const core::DataCivile inizio = core::dataDaNumero(pds::data(busta, bu::BU_PERIODO_INIZIO));
    std::vector<char> definizione(RECORD), evento(RECORD);
    for (int i = 0; i < cb::CB_CODICE.ripetizioni && codiceVoce(causali.data(), i) != 0; ++i) {
        const int codice = codiceVoce(causali.data(), i);
        if (!leggiDefinizione(codice, definizione.data()) || !causaleCig(definizione.data()) ||
            !archivio || fnLeggiRecordEvCigBs(percorso, busta, codice, evento.data()) != 1 ||
            pds::lettera(evento.data(), eb::EB_FLAG_96) == 'S')
            continue;
        if (b->assenza != nullptr) {
            const core::DataCivile data =
                core::dataDaNumero(pds::data(evento.data(), eb::EB_DATA_INIZIO));
            const char propria = pds::lettera(evento.data(), eb::EB_MATURAZIONE_RATEI);
            if (data.mese == inizio.mese && data.anno == inizio.anno) {
                char classe;
                if (*b->classe == ' ' || *b->classe == '\0' || *b->classe == propria) {
                    classe = propria;
                    (Dec::carica(b->oreCig, 7) + pds::dec(causali.data(), cb::CB_QUANTITA, i))
                        .salva(b->oreCig, 7);
                } else {
                    classe = '3';
                    sbAvvisoMaturazioneRateiCig(b->avvisoMostrato);
                }
                sbMaturazioneGratifiche_MensilitaAggiuntive(
                    b->ditta, b->anagrafica, busta, causali.data(), i, definizione.data(), classe,
                    partTime, b->assenza, 0, b->oreCig, b->ctx);
                *b->classe = classe;
                if (b->classeOut != nullptr) *b->classeOut = classe;
            } else {
                sbMaturazioneGratifiche_MensilitaAggiuntive(
                    b->ditta, b->anagrafica, busta, causali.data(), i, definizione.data(), propria,
                    partTime, b->altriMesi, 1, b->oreCig, nullptr);
                *b->classe = propria;
                if (b->classeOut != nullptr) *b->classeOut = propria;
            }
        } else if (b->classeOut != nullptr && b->accumulatoreFerie != nullptr) {
            const char propria = pds::lettera(evento.data(), eb::EB_MATURAZIONE_FERIE);
            const bool altra = *b->classe != ' ' && *b->classe != '\0' && *b->classe != propria;
            sbMaturazioneGratifiche_FeriePermessi(b->ditta, b->anagrafica, busta, causali.data(), i,
                                                  definizione.data(), altra ? '3' : propria,
                                                  b->classeOut, b->accumulatoreFerie);
        }
    }
    return 1;
}

int fnGiorniCigPresenze(const char* busta, int* giorni) {
    *giorni = 0;
    isam::ArchivioAperto pres("pres", 'r', 'm');
    if (!pres) return pres.errore() == 0 ? -1 : -std::abs(pres.errore());
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const core::DataCivile inizio = core::dataDaNumero(pds::data(busta, bu::BU_PERIODO_INIZIO));
    const int32_t primo = core::numeroGiorno(inizio.anno, inizio.mese, 1);
    const int32_t ultimo = pds::data(busta, bu::BU_PERIODO_FINE);
    std::vector<char> r(
        std::max<std::size_t>(static_cast<std::size_t>(pres.lunghezzaRecord()), 128));
    bool dopoCig = false;
    int sospesi = 0;
    for (int32_t g = primo - 7; primo > 0 && g <= ultimo; ++g) {
        const core::DataCivile d = core::dataDaNumero(g);
        if (leggiGiornoFoglio(pres, r, dipendente, d.anno, d.mese, d.giorno) != 0) continue;
        const bool nelMese = g >= primo;
        const std::string nome(pds::testo(r.data(), pr::PR_GIORNO_SETTIMANA));
        Dec oreCig, altre;
        bool festivo = false;
        for (int k = 0; k < pr::PR_EVENTO.ripetizioni; ++k) {
            const Dec ore = pds::dec(r.data(), pr::PR_ORE_EVENTO, k);
            const int codice = pds::intero(r.data(), pr::PR_EVENTO, k);
            const std::string marca(pds::testo(r.data(), pr::PR_MARCA_EVENTO, k));
            if (marca == "FES") {
                festivo = true;
                if (nelMese && (dopoCig || nome == "LUN")) ++sospesi;
            }
            if (marca == "CIG" || marca == "CIS" || (codice > 0 && fnTipoCigEvento(codice) == 4) ||
                fnEventoConCausaleCig(codice) != 0)
                oreCig = oreCig + ore;
            else
                altre = altre + ore;
        }
        if (pds::dec(r.data(), pr::PR_ORE).zero() && altre.zero() && !oreCig.zero()) {
            if (nelMese) {
                *giorni += 1 + sospesi;
                sospesi = 0;
            }
            dopoCig = true;
        } else if (!festivo) {
            if (nome != "SAB" && nome != "DOM") {
                dopoCig = false;
            } else if (nelMese && dopoCig && nome == "SAB") {
                ++sospesi;
            } else if (nelMese && dopoCig && nome == "DOM") {
                ++*giorni;
            }
        }
    }
    return 0;
}

int fnGiorniCigEventi(const char* ditta, const char* anagrafica, const char* busta,
                      const char* causali, int indice, int* giorni) {
    *giorni = 0;
    const int azienda = pds::intero(ditta, dt::DT_DITTA);
    std::vector<char> evento(RECORD, '\0');
    if (fnLeggiEventoCIG_AssociatoAllaCausale(azienda, codiceVoce(causali, indice), busta, 0,
                                              nullptr, evento.data()) < 1)
        return 0;
    const core::DataCivile mese =
        core::dataDaNumero(pds::data(evento.data(), ec::EC_PERIODO_INIZIO));
    Dec ore;
    int weekend = 0;
    std::vector<char> definizione(RECORD), altro(RECORD);
    std::string calendario(24 * 31 + 2, ' ');
    for (int i = 0; i < cb::CB_CODICE.ripetizioni && codiceVoce(causali, i) != 0; ++i) {
        const int codice = codiceVoce(causali, i);
        std::fill(altro.begin(), altro.end(), '\0');
        if (!leggiDefinizione(codice, definizione.data()) || !causaleCig(definizione.data()) ||
            fnLeggiEventoCIG_AssociatoAllaCausale(azienda, codice, busta, 0, nullptr,
                                                  altro.data()) < 1)
            continue;
        const int32_t da = pds::data(altro.data(), ec::EC_PERIODO_INIZIO);
        const int32_t a = pds::data(altro.data(), ec::EC_PERIODO_FINE);
        const core::DataCivile inizio = core::dataDaNumero(da);
        if (inizio.mese != mese.mese || inizio.anno != mese.anno) continue;
        ore = ore + pds::dec(causali, cb::CB_QUANTITA, i);
        const core::DataCivile fine = core::dataDaNumero(a);
        if (fine.anno != 0 && fnOreGiorniCalendarioIntervalloDitta(
                                  inizio.mese, inizio.anno, fine.mese, fine.anno, calendario.data(),
                                  inizio.anno, inizio.mese, anagrafica, ditta) == 0)
            weekend += fineSettimana(da, a);
    }
    if (ore.zero()) return 0;
    const Dec oreGiorno = pds::dec(busta, bu::BU_ORE_GIORNALIERE);
    const Dec quoziente = oreGiorno.zero() ? Dec{} : Dec::dividi(ore, oreGiorno);
    *giorni = static_cast<int>(quoziente.parteIntera()) + weekend;
    return *giorni;
}

int fnEventoConCausaleCig(int codice) {
    if (codice <= 0) return 0;
    std::vector<char> evento(RECORD, '\0'), definizione(RECORD);
    if (fnLeggiTabellaEventi(codice, evento.data()) != 1) return 0;
    const int causale = pds::intero(evento.data(), pds::eventi::EV_CAUSALE);
    return causale > 0 && leggiDefinizione(causale, definizione.data()) &&
                   causaleCig(definizione.data())
               ? 1
               : 0;
}

}  // namespace kal::payslip
