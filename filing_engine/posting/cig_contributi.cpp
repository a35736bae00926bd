#include "filing_engine/posting/cig_contributi.hpp"

#include <cstring>
#include <span>
#include <vector>

#include "filing_engine/archives/aiuti_paghe.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/archives/tabelle_condivise.hpp"
#include "filing_engine/posting/codici_dm10.hpp"
#include "filing_engine/posting/covid_sospensione.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/messaggio_aliquota_cig.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/base/file.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using campi::decimale;

using core::Dec;
namespace lf = labor::files;

constexpr int LD = LUNGHEZZA_DECIMALE_VOCE;
constexpr int LUNGHEZZA_RECORD = 2048;

// General table: the record of the CIG codes (kind '6', number 1) and the kind of the records
// named by a payslip's R data.
constexpr int CODICE_TABELLA_GENERALE = 54;
constexpr int NUMERO_RECORD_CIG = 1;
constexpr int CODICE_TABELLA_CDSR = 83;
namespace te = pds::tabe;
namespace ec = pds::evcig;
namespace ab = pds::abuste;
namespace dt = pds::ditte;
namespace cb = pds::cbuste;

// Guarantee-fund codes by event index.
constexpr const char* GF_ORDINARI[] = {"GF02", "GF01", "GF03", "GF04"};
constexpr const char* GF_NUOVO_SISTEMA[] = {"GF06", "GF10", "GF30", "GF40"};
constexpr const char* GF_822000 = "GF07";

constexpr int NUMERO_VOCI = cb::CB_CODICE.ripetizioni;

bool bianco(const char* testo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return false;
    return true;
}

void posta(const char* parametri, const char* mtele, const char* qualifica, const char* codice,
           const Dec* importo, const Dec* imponibile = nullptr, const Dec* ore = nullptr) {
    VoceDM10 voce;
    std::memset(&voce, 0, sizeof voce);
    sbInizializzaVoceDM10(&voce, parametri, mtele);
    voce.RecordQualifica = qualifica;
    std::memcpy(voce.Codice, codice, 4);
    if (importo != nullptr) importo->salva(voce.Importo, LD);
    if (imponibile != nullptr) imponibile->salva(voce.Imponibile, LD);
    if (ore != nullptr) ore->salva(voce.Ore, LD);
    fnPostaVoceDM10(&voce);
}

}  // namespace

void sbPostaContributiCigEvento(const char* parametri, const char* mtele, const char* azienda,
                                const char* /*dipendente*/, const char* busta,
                                const char* nuovoConguaglio, const char* /*riservato*/,
                                const char* ore, const char* importoA, const char* importoB,
                                const char* evento) {
    std::vector<char> qualifica(LUNGHEZZA_RECORD_QUALIFICA, 0);
    std::vector<char> tabe(LUNGHEZZA_RECORD, 0);
    if (fnPreparaDatiQualifica(busta, nuovoConguaglio, qualifica.data()) != 1) return;
    if (labor::svc4::LeggiArchivioLire_Euro(NUMERO_RECORD_CIG, 0, CODICE_TABELLA_GENERALE,
                                            "/usr/pag/base/tabe", tabe.data(), 1) != 1)
        return;
    // The event's index (its sub-kind) picks the code and the guarantee fund.
    const int k = pds::intero(evento, ec::EC_SOTTOTIPO);
    if (k < 0 || k > 3) return;
    const int codiceAzienda = pds::intero(azienda, pds::ditte::DT_DITTA);
    const bool nuovoSistema = fnIsPeriodoDaMarzo2017(parametri) == 1 &&
                              pds::inizia(evento, ec::EC_SISTEMA_MARZO_2017, "X");
    const bool azienda822000 = nuovoSistema && fnIsAziendaCodice822000(codiceAzienda) == 1;
    const bool autorizzato = pds::inizia(evento, ec::EC_264, "S");

    const char* t = tabe.data();
    const char* codice = nuovoSistema
                             ? (azienda822000 ? pds::posto(t, te::TE_CODICE_EVENTO_822000)
                                              : pds::posto(t, te::TE_CODICE_EVENTO_2017, k))
                             : (autorizzato ? pds::posto(t, te::TE_CODICE_EVENTO_AUTORIZZATO, k)
                                            : pds::posto(t, te::TE_CODICE_EVENTO));
    const Dec contributo = decimale(importoA, 0) - decimale(importoB, 0);
    Dec importo = contributo;
    // The deductions of the new adjustment are declared under a code of their own, so they are
    // taken off the event's contribution only where they are posted apart.
    Dec deduzioni;
    if (!nuovoSistema && pds::inizia(azienda, dt::DT_DEDUZIONI_NC, "S"))
        for (int i = 0; i < ab::AB_NC_DEDUZIONI.ripetizioni; ++i)
            deduzioni += pds::dec(nuovoConguaglio, ab::AB_NC_DEDUZIONI, i);
    importo -= deduzioni;
    posta(parametri, mtele, qualifica.data(), codice, &importo);
    if (!deduzioni.zero())
        posta(parametri, mtele, qualifica.data(),
              pds::posto(
                  t, autorizzato ? te::TE_CODICE_DEDUZIONI_AUTORIZZATE : te::TE_CODICE_DEDUZIONI),
              &deduzioni);

    if (!nuovoSistema && autorizzato) {
        const Dec aliquota = pds::dec(azienda, dt::DT_ALIQUOTA_CIG);
        if (aliquota.zero()) {
            if (statoCalcolo().avvisoAliquotaCigDeroga) {
                statoCalcolo().avvisoAliquotaCigDeroga = false;
                fnMessaggioAliquotaCIGMancante(azienda, ALIQUOTA_CIG_DEROGA);
            }
        } else if (!bianco(pds::posto(t, te::TE_CODICE_ADDIZIONALE),
                           te::TE_CODICE_ADDIZIONALE.lunghezza)) {
            char campo[LD];
            Dec::dividi(contributo * aliquota, Dec::daIntero(100)).salva(campo, LD);
            labor::svc4::fnArrotondLire_EuroW32(campo, 0, statoCalcolo().gestioneEuro);
            const Dec addizionale = Dec::carica(campo, LD);
            posta(parametri, mtele, qualifica.data(), pds::posto(t, te::TE_CODICE_ADDIZIONALE),
                  &addizionale);
            // In a month of Covid suspension the additional contribution is also declared under
            // the position's code.
            namespace bu = pds::buste;
            if (fnTestSospensioneCovidDipendente(
                    FLAG_SOSPENSIONE_COVID, pds::intero(busta, bu::BU_ANNO),
                    pds::intero(busta, bu::BU_MESE), pds::intero(busta, bu::BU_DIPENDENTE),
                    pds::intero(azienda, pds::ditte::DT_DITTA),
                    pds::posto(mtele, pds::mtele::MT_POSIZIONE)) == 1)
                fnPostaVoceCodicePosizione(parametri, mtele, qualifica.data(), campo,
                                           pds::intero(busta, bu::BU_POSIZIONE_INPS), '+');
        }
    }

    const char* gf = azienda822000  ? GF_822000
                     : nuovoSistema ? GF_NUOVO_SISTEMA[k]
                                    : GF_ORDINARI[k];
    const Dec oreEvento = decimale(ore, 0);
    const Dec imponibile = pds::dec(busta, pds::buste::BU_PAGA_ORARIA) * oreEvento;
    posta(parametri, mtele, qualifica.data(), gf, nullptr, &imponibile, &oreEvento);
}

void sbPostaVoceSenzaQuadratura(const char* parametri, const char* mtele, int valore2, int valore1,
                                const char* codice, const char* testo,
                                const char* importoRiferimento, const char* imponibile,
                                const char* importo, const char* importoAggiuntivo) {
    VoceDM10 voce;
    std::memset(&voce, 0, sizeof voce);
    sbInizializzaVoceDM10(&voce, parametri, mtele);
    voce.Valore2 = valore2;
    voce.Valore1 = valore1;
    std::memcpy(voce.Codice, codice, 4);
    if (testo != nullptr) std::memcpy(voce.Testo, testo, 4);
    if (importoRiferimento != nullptr) std::memcpy(voce.ImportoRiferimento, importoRiferimento, LD);
    if (imponibile != nullptr) std::memcpy(voce.Imponibile, imponibile, LD);
    if (importo != nullptr) std::memcpy(voce.Importo, importo, LD);
    if (importoAggiuntivo != nullptr) std::memcpy(voce.ImportoAggiuntivo, importoAggiuntivo, LD);
    voce.AggiornaQuadratura = 0;
    fnPostaVoceDM10(&voce);
}

void sbPostaCodiciCDSR(const char* parametri, const char* mtele, const char* azienda,
                       const char* busta, const char* qualifica) {
    std::vector<char> datiR(LUNGHEZZA_RECORD, 0);
    if (lf::fnLAVAccessoDatiArchivioRBusteW32(busta, datiR.data(), lf::MODO_LEGGI, 0) != 0) return;
    // The company's 'S' at 572 declares the CDSR codes.
    if (!pds::inizia(azienda, dt::DT_VOCI_CDSR, "S")) return;
    // The R data name the general-table record of the CDSR codes.
    const int chiave = pds::intero(datiR.data(), pds::rbuste::RB_TABELLA_FONDO);
    if (chiave == 0) return;
    std::vector<char> tabe(LUNGHEZZA_RECORD, 0);
    if (labor::svc4::LeggiArchivioLire_Euro(chiave, 0, CODICE_TABELLA_CDSR, "/usr/pag/base/tabe",
                                            tabe.data(), 1) != 1)
        return;
    std::vector<char> voci(LUNGHEZZA_RECORD, 0);
    if (lf::fnLAVLeggiRecordCausaleW32(busta, voci.data(), lf::MODO_LEGGI, 0) != 0) return;
    const char* codice =
        bianco(pds::posto(tabe.data(), te::TE_CODICE_CDSR), te::TE_CODICE_CDSR.lunghezza)
            ? pds::posto(tabe.data(), te::TE_CODICE_CDSR_ALTERNATIVO)
            : pds::posto(tabe.data(), te::TE_CODICE_CDSR);
    std::vector<char> causa(LUNGHEZZA_RECORD, 0);
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int voce = pds::intero(voci.data(), cb::CB_CODICE, i);
        if (voce == 0) break;
        if (fnLeggiCausa(voce, causa.data()) != 1) continue;
        const char* classe = pds::posto(causa.data(), pds::causa::CA_CLASSE);
        if (std::memcmp(classe, "CDSR1", 5) != 0 || classe[5] < '3' || classe[5] > '6') continue;
        const Dec importo = pds::dec(voci.data(), cb::CB_IMPORTO, i);
        posta(parametri, mtele, qualifica, codice, &importo);
    }
}

int fnIsCodiceDebitoConImporto(const char* codice) {
    // Codes beginning with '*' are looked up in the DM10 table as well.
    const char* chiave = fnIsCodiceM7XX(codice) ? "M7XX" : codice;
    const char* percorso =
        base::Exists("/usr/pag/base/codm10.dat") ? "/usr/pag/base/codm10" : "/usr/lav/base/codm10";
    isam::ArchivioAperto tabella(percorso, 'r', 'm');
    if (!tabella || tabella.lunghezzaRecord() != LUNGHEZZA_RECORD_CODICE_DM10) return 0;
    std::vector<char> record(LUNGHEZZA_RECORD_CODICE_DM10, ' ');
    std::memcpy(pds::posto(record.data(), pds::codm10::CDM_CODICE), chiave,
                pds::codm10::CDM_CODICE.lunghezza);
    if (tabella.leggiEsatto(record) != 0) return 0;
    return pds::inizia(record.data(), pds::codm10::CDM_TIPO, "D") &&
                   pds::inizia(record.data(), pds::codm10::CDM_FLAG_DEBITO, "X")
               ? 1
               : 0;
}

}  // namespace kal::filing
