#include "payslip_engine/causali/recupero_eventi_cig.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/causali/recuperi_busta.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/cig/evento_cig_dipendente.hpp"
#include "payslip_engine/cig/recupero_eventi_cig.hpp"
#include "payslip_engine/cig/tfr_ore_cig.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigdip.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace rcb = pds::riga_causale_busta;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace di = pds::dip;
namespace ec = pds::evcig;
namespace ed = pds::evcigdip;
namespace te = pds::tabe;
using core::Dec;

constexpr int MASSIMO_RECUPERI = 15;

constexpr const char* ARCHIVIO_TABE = "/usr/pag/base/tabe";

// The wage-supplement rate of the general table: the building workers' column for an apprentice
// or worker of a building-fund payslip, else the general one. 0 when the table cannot be read.
Dec aliquotaRecupero(const CalcoloBustaContext* ctx) {
    std::vector<char> tabella(DIMENSIONE_RECORD, '\0');
    if (fnLeggiTabellaBusta(1, 0, '6', ARCHIVIO_TABE, tabella.data(), 0) != 1) return Dec{};
    const bool edile = pds::intero(ctx->recordBusta, bu::BU_CODICE_CASSA_EDILE) != 0 &&
                       ctx->tabelle.codiceRetribuzioneQualifica[0] == 'A';
    return pds::dec(tabella.data(), edile ? te::TE_ALIQUOTA_GENERALE_A : te::TE_ALIQUOTA_GENERALE);
}

// The company's event links ("evcigbs") can be read.
bool legamiRaggiungibili(int ditta) {
    char percorso[LUNGHEZZA_PERCORSO] = {};
    return fnPathArchivioEvCigBs(ditta, percorso) > 0 &&
           std::filesystem::exists(env::percorsoReale(std::string(percorso) + ".dat"));
}

// The allowance a payslip paid on the event: the first "ASSCI" item linked to an event (every one
// when the links cannot be read), capped by the worker's ceiling. 0 when none.
Dec assegnoDellaBusta(int ditta, const char* busta, const Dec& massimale, bool conLegami) {
    std::vector<char> causali(DIMENSIONE_RECORD, '\0');
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, causali.data(), 1, 0) != 0) return Dec{};
    std::vector<char> definizione(DIMENSIONE_RECORD, '\0');
    for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
        const int codice = pds::intero(causali.data(), cb::CB_CODICE, i);
        if (codice <= 0) break;
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', ARCHIVIO_CAUSA, definizione.data(),
                                                0) != 1 ||
            !pds::inizia(definizione.data(), ca::CA_CLASSE, "ASSCI"))
            continue;
        if (conLegami && fnLeggiEventoCIG_AssociatoAllaCausaleExt(ditta, codice, busta, 0, nullptr,
                                                                  nullptr, ditta) < 1)
            continue;
        Dec importo = pds::dec(causali.data(), cb::CB_IMPORTO, i);
        if (!massimale.zero() && massimale < importo) importo = massimale;
        if (!importo.zero()) return importo;
    }
    return Dec{};
}

}  // namespace

int fnInserisciCausaleRecuperoCig(CalcoloBustaContext* ctx, const char* evento, char* /*altriDati*/,
                                  const char* importo, int32_t inizio, int32_t fine) {
    char nome[7];
    int contatore = 0;
    sbNomeCausaleRecuperoCig(ctx, pds::intero(evento, ec::EC_TIPO), nome, &contatore);
    if (nome[0] == '\0') return 1;
    if (contatore >= MASSIMO_RECUPERI) {
        char testo[96];
        std::snprintf(testo, sizeof testo,
                      "E' stato superato il numero massimo di CIG recuperabili (%d).",
                      MASSIMO_RECUPERI);
        fnMessaggioBusta(0, 0, 0, 12, testo);
        return 1;
    }
    const int n = fnRigaDelNomeRecupero(ctx, nome);
    if (n < 0) return 1;
    fnEliminaRigaCausale(ctx, n);
    std::vector<char> definizione(DIMENSIONE_RECORD, '\0');
    if (fnLeggiCausalePersonalizzazione(nome, definizione.data()) != 1 ||
        fnCausaleEsclusaTipoBusta(ctx, pds::intero(definizione.data(), ca::CA_CODICE)) != 0) {
        sbCompattaRigheCausali(ctx);
        return 1;
    }
    sbImpostaRigaDaDefinizione(ctx, n, definizione.data(), 'C');
    char* r = riga(ctx, n);
    std::memcpy(pds::posto(r, rcb::RCB_IMPORTO), importo, rcb::RCB_IMPORTO.lunghezza);
    pds::setDec(r, rcb::RCB_PERCENTUALE, aliquotaRecupero(ctx));
    if (pds::lettera(definizione.data(), ca::CA_RICHIESTA_PREPARAZIONE) == 'S') {
        pds::setData(r, rcb::RCB_DATA_INIZIO, inizio);
        pds::setData(r, rcb::RCB_DATA_FINE, fine);
    }
    sbCompattaRigheCausali(ctx);
    return 0;
}

void sbCausaliRecuperoEventiCig(CalcoloBustaContext* ctx, const char* anagrafica, const char* busta,
                                char* altriDati) {
    if (ctx == nullptr || anagrafica == nullptr || busta == nullptr ||
        !fnBustaDeiRecuperi(ctx, busta))
        return;
    isam::ArchivioAperto dip("dip", 'r', 'm');
    if (!dip) {
        sbErroreAperturaArchivio("dip", dip.errore());
        return;
    }
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        sbErroreAperturaArchivio("buste", buste.errore());
        return;
    }
    isam::ArchivioAperto eventi("evcig", 'r', 'm');
    if (!eventi) {
        sbErroreAperturaArchivio("evcig", eventi.errore());
        return;
    }
    // The events by the month that settles them; the workers by fiscal code within the year.
    if (eventi.selezionaChiave(1) != 0 || dip.selezionaChiave(di::CHIAVE_LAVORATORE) != 0) return;
    const int ditta = pds::intero(ctx->recordDitta, pds::ditte::DT_DITTA);
    const bool conLegami = legamiRaggiungibili(ditta);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    std::vector<char> evento(static_cast<std::size_t>(eventi.lunghezzaRecord()), '\0');
    std::vector<char> lavoratore(static_cast<std::size_t>(dip.lunghezzaRecord()), '\0');
    std::vector<char> altra(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
    pds::setIntero(evento.data(), ec::EC_ANNO_2, anno);
    pds::setIntero(evento.data(), ec::EC_MESE_2, mese);
    for (int rc = eventi.leggiDaChiave(evento); rc == 0; rc = eventi.leggiSuccessivo(evento)) {
        const char* e = evento.data();
        if (pds::intero(e, ec::EC_ANNO_2) != anno || pds::intero(e, ec::EC_MESE_2) != mese) break;
        if (pds::lettera(e, ec::EC_ORE_NON_AUTORIZZATE) != 'S') continue;
        const int annoEvento = pds::intero(e, ec::EC_ANNO);
        const int meseEvento = pds::intero(e, ec::EC_MESE);
        std::fill(lavoratore.begin(), lavoratore.end(), '\0');
        pds::copia(lavoratore.data(), anagrafica, di::DIP_TIPO);
        pds::copia(lavoratore.data(), anagrafica, di::DIP_ANNO);
        pds::copia(lavoratore.data(), anagrafica, di::DIP_CODICE_LAVORATORE);
        for (int rd = dip.leggiDaChiave(lavoratore); rd == 0;
             rd = dip.leggiSuccessivo(lavoratore)) {
            const char* l = lavoratore.data();
            if (pds::lettera(l, di::DIP_TIPO) != pds::lettera(anagrafica, di::DIP_TIPO) ||
                pds::intero(l, di::DIP_ANNO) != pds::intero(anagrafica, di::DIP_ANNO) ||
                pds::testo(l, di::DIP_CODICE_LAVORATORE) !=
                    pds::testo(anagrafica, di::DIP_CODICE_LAVORATORE))
                break;
            const int dipendente = pds::intero(l, di::DIP_NUMERO);
            char quota[1024] = {};
            const Dec massimale = fnLeggiEventoCigDip(ditta, dipendente, e, quota) == 1
                                      ? pds::dec(quota, ed::ED_MASSIMALE_RECUPERO)
                                      : Dec{};
            std::fill(altra.begin(), altra.end(), '\0');
            pds::setLettera(altra.data(), bu::BU_TIPO, 'B');
            pds::setIntero(altra.data(), bu::BU_ANNO, annoEvento);
            pds::setIntero(altra.data(), bu::BU_DIPENDENTE, dipendente);
            pds::setIntero(altra.data(), bu::BU_MESE, meseEvento);
            for (int rb = buste.leggiDaChiave(altra); rb == 0; rb = buste.leggiSuccessivo(altra)) {
                const char* b = altra.data();
                if (pds::lettera(b, bu::BU_TIPO) != 'B' ||
                    pds::intero(b, bu::BU_ANNO) != annoEvento ||
                    pds::intero(b, bu::BU_DIPENDENTE) != dipendente ||
                    pds::intero(b, bu::BU_MESE) != meseEvento)
                    break;
                const char genere = pds::lettera(b, bu::BU_GENERE);
                if ((genere != 'B' && genere != 'A') ||
                    pds::intero(b, bu::BU_POSIZIONE_INPS) != pds::intero(e, ec::EC_POSIZIONE))
                    continue;
                const Dec importo = assegnoDellaBusta(ditta, b, massimale, conLegami);
                if (importo.zero()) continue;
                char valore[7];
                importo.salva(valore, 7);
                fnInserisciCausaleRecuperoCig(ctx, e, altriDati, valore,
                                              pds::data(e, ec::EC_PERIODO_INIZIO),
                                              pds::data(e, ec::EC_PERIODO_FINE));
            }
        }
    }
}

}  // namespace kal::payslip
