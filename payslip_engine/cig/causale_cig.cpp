#include "payslip_engine/cig/causale_cig.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fmt/format.h"
#include "payslip_engine/calendario/ore_mensili_part_time.hpp"
#include "payslip_engine/cig/importo_cig_causale.hpp"
#include "payslip_engine/cig/sviluppo_cig.hpp"
#include "payslip_engine/cig/tfr_cigs_zero_ore.hpp"
#include "payslip_engine/cig/tfr_ore_cig.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/campi_log_cig.hpp"
#include "payslip_engine/contesto/cigsol_busta.hpp"
#include "payslip_engine/contesto/ev_cig_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace ec = pds::evcig;
namespace eb = pds::evcigbs;

}  // namespace

int fnEsisteEventoCig(int azienda, int anno, int mese, int posizione, int evento, char* record) {
    const std::string percorso =
        azienda < 1 ? std::string("evcig") : fmt::format("/usr/pag/{:04d}/evcig", azienda);
    isam::ArchivioAperto eventi(percorso, 'r', 'm');
    if (!eventi) {
        sbErroreAperturaArchivio(percorso.c_str(), eventi.errore());
        return -1;
    }
    std::vector<char> r(
        static_cast<std::size_t>(std::max(eventi.lunghezzaRecord(), DIMENSIONE_RECORD)), '\0');
    pds::setIntero(r.data(), ec::EC_ANNO, anno);
    pds::setIntero(r.data(), ec::EC_MESE, mese);
    pds::setIntero(r.data(), ec::EC_POSIZIONE, posizione);
    pds::setIntero(r.data(), ec::EC_EVENTO, evento);
    if (eventi.leggiEsatto(
            std::span<char>(r.data(), static_cast<std::size_t>(eventi.lunghezzaRecord()))) != 0)
        return 0;
    if (record != nullptr) std::memcpy(record, r.data(), DIMENSIONE_RECORD);
    return 1;
}

int fnEventoCigFebAprile2020(int azienda, const char* busta, const char* legame, int codice92) {
    const int tipo = pds::intero(legame, eb::EB_TIPO_CIG);
    if (tipo != 1 && tipo != 3 && tipo != 5 && tipo != 6 && tipo != 8 && tipo != 9 && tipo != 10)
        return 0;
    const core::DataCivile fine = core::dataDaNumero(pds::data(legame, eb::EB_DATA_FINE));
    if (fine.anno != 2020 || fine.mese < 2 || fine.mese > 4) return 0;
    std::vector<char> evento(DIMENSIONE_RECORD, '\0');
    if (fnEsisteEventoCig(azienda, pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_MESE),
                          pds::intero(busta, bu::BU_POSIZIONE_INPS),
                          pds::intero(legame, eb::EB_EVENTO), evento.data()) != 1)
        return 0;
    if (codice92 != 0 && pds::testo(evento.data(), ec::EC_TIPO_CONTRIBUZIONE) != "92") return 0;
    return 1;
}

namespace {

struct DatiCIGDR {
    CalcoloBustaContext* ctx;
    char* altriDati;
};

}  // namespace

void sbAggiornaCausaliCIGDeroga(CalcoloBustaContext* ctx, char* altriDati) {
    char percorso[LUNGHEZZA_PERCORSO] = {};
    if (fnPathArchivioEvCigBs(0, percorso) < 1) return;
    char* busta = ctx->recordBusta;
    // 2. The CIGDR rows of an earlier pass go.
    bool tolta = false;
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
        if (codiceRiga(ctx, n) == 0 || !personalizzazione(riga(ctx, n), "CIGDR")) continue;
        fnEliminaRigaCausale(ctx, n);
        tolta = true;
    }
    if (tolta) sbCompattaRigheCausali(ctx);
    // 3. The derogation share of each CIGDE row on its link.
    std::vector<char> legame(DIMENSIONE_RECORD, '\0');
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        const char* r = riga(ctx, n);
        if (!personalizzazione(r, "CIGDE")) continue;
        if (fnLeggiRecordEvCigBs(percorso, busta, codiceRiga(ctx, n), legame.data()) != 1) continue;
        const Dec percentuale = dec(legame.data(), eb::EB_PERCENTUALE_DEROGA);
        setDec(legame.data(), eb::EB_IMPORTO,
               percentuale.zero() ? Dec{} : arrotonda(perc(importo(r), percentuale), 0));
        fnScriviRecordEvCigBs(percorso, legame.data());
    }
    // 4. One CIGDR row per link with a share.
    DatiCIGDR dati{ctx, altriDati};
    fnScorriRecordEvCigBs(percorso, busta, fnInserisciCausaleCIGDR, &dati);
}

int fnInserisciCausaleCIGDR(const char* legame, void* dati) {
    auto* d = static_cast<DatiCIGDR*>(dati);
    CalcoloBustaContext* ctx = d->ctx;
    std::vector<char> definizione(DIMENSIONE_RECORD, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(pds::intero(legame, eb::EB_CAUSALE), 0, ' ',
                                            ARCHIVIO_CAUSA, definizione.data(), 0) != 1)
        return 1;
    const std::string_view classe = pds::testo(definizione.data(), ca::CA_CLASSE);
    const Dec quota = dec(legame, eb::EB_IMPORTO);
    if (!classe.starts_with("CIGDE") || quota.zero()) return 1;
    const char nome[] = {'C', 'I', 'G', 'D', 'R', classe.size() > 5 ? classe[5] : ' ', '\0'};
    int libera = 0;
    while (libera < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, libera) != 0)
        ++libera;
    if (libera >= riga_causale::NUMERO_RIGHE) return 1;
    std::vector<char> deroga(DIMENSIONE_RECORD, '\0');
    if (fnLeggiCausalePersonalizzazione(nome, deroga.data()) != 1) return 1;
    if (fnCausaleEsclusaTipoBusta(ctx, pds::intero(deroga.data(), ca::CA_CODICE)) != 0) return 1;
    sbImpostaRigaDaDefinizione(ctx, libera, deroga.data(), 'C');
    char* r = riga(ctx, libera);
    const Dec valore = lettera(deroga.data(), ca::CA_SEGNO) == '-' ? -quota : quota;
    setDec(r, rcb::RCB_IMPORTO_UNITARIO, quota);
    setDec(r, rcb::RCB_IMPORTO, valore);
    pds::setLettera(r, rcb::RCB_BLOCCATA, 1);
    sbCompattaRigheCausali(ctx);
    if (d->altriDati != nullptr) aggiungi(d->altriDati, ab::AB_INDENNITA_CIG_DEROGA, valore);
    return 1;
}

void sbEliminaRigheCollegateEventoCig(CalcoloBustaContext* ctx, int azienda, int causale,
                                      const char* busta) {
    char percorso[LUNGHEZZA_PERCORSO] = {};
    if (fnPathArchivioEvCigBs(0, percorso) <= 0) return;
    std::vector<char> legame(DIMENSIONE_RECORD, '\0');
    if (fnLeggiRecordEvCigBs(percorso, busta, causale, legame.data()) != 1) return;
    if (fnEventoCigFebAprile2020(azienda, busta, legame.data(), 0) != 1) return;
    const core::DataCivile fine = core::dataDaNumero(pds::data(legame.data(), eb::EB_DATA_FINE));
    std::vector<char> definizione(DIMENSIONE_RECORD, '\0');
    bool tolta = false;
    // A removed row leaves a gap until the grid is compacted: every row is looked at.
    for (int j = 0; j < riga_causale::NUMERO_RIGHE; ++j) {
        if (codiceRiga(ctx, j) == 0) continue;
        if (labor::svc4::LeggiArchivioLire_Euro(codiceRiga(ctx, j), 0, ' ', ARCHIVIO_CAUSA,
                                                definizione.data(), 0) != 1)
            continue;
        const std::string_view dm10 = pds::testo(definizione.data(), ca::CA_CODICE_DM10);
        if ((dm10 == "L020" || dm10 == "F110") &&
            pds::intero(definizione.data(), ca::CA_MESE_RIFERIMENTO) == fine.mese &&
            pds::intero(definizione.data(), ca::CA_ANNO_RIFERIMENTO) == fine.anno) {
            fnEliminaRigaCausale(ctx, j);
            tolta = true;
        }
    }
    if (tolta) sbCompattaRigheCausali(ctx);
}

}  // namespace kal::payslip
