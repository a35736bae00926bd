// The monthly computation of an agricultural company (former DMAG declaration): a farm with one
// fixed-term (OTD) and one open-ended (OTI) worker on one agricultural position gets its company
// records of kind "M", the workers' "MC" records with their pay elements and the company blocks,
// the same bytes at every computation; a company or practice without the section runs as before.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/archives/progresso.hpp"
#include "filing_engine/driver/calcolo_mensilizzazione.hpp"
#include "filing_engine/driver/tests/test_driver_archivi.hpp"
#include "filing_engine/run/esito_calcolo.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/base/studio.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/ateldmag.hpp"
#include "platform/descriptors/lav/exdmag.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/posagr.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/registro_report.hpp"

namespace kal::filing {
namespace {

using Testi = std::vector<std::string>;
using kal::testing::dec;
namespace at = pds::atele;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace dp = pds::dip;
namespace ex = pds::exdmag;
namespace mt = pds::mtele;
namespace pa = pds::posagr;

constexpr int ANNO = 2024, MESE = 3;
constexpr const char* ATELE = "/usr/lav/base/atele";
constexpr const char* ATELDMAG = "/usr/lav/base/ateldmag";
constexpr const char* MTELE = "/usr/lav/0001/mtele";
constexpr const char* EXDMAG = "/usr/lav/0001/exdmag";
constexpr const char* TESTO_DMAG = "Calcolo lavoratori ex DMAG ...| |";
constexpr const char* POSIZIONE = "0112345678";


class SezioneExDmag : public prova::FixtureCorsaMensile {
  protected:
    void SetUp() override {
        for (const char* c :
             {"/usr/lav/base", "/usr/base", "/usr/lav/0001", "/usr/pag/base", "/usr/pag/0001"})
            radice_.cartellaDati(c);
        prova::preparaAziendaDriver(prova::AZIENDA, "AZIENDA AGRICOLA", "VERDI");
        kal::testing::creaArchivio("ateldmag", ATELDMAG);
        for (const char* a : {"dip", "dipa", "dipc", "buste", "abuste", "cbuste", "sbuste",
                              "dipprec"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a :
             {"ditte", "tabae", "causa", "posagr", "tabqu", "fondo", "qdmag", "calenda"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        kal::testing::creaArchivio("qdmag", "/usr/lav/base/qdmag");
        kal::testing::creaArchivio("alici1", "/usr/base/alici1");
        kal::testing::creaArchivio("studio", "/usr/base/studio");
        std::string ditta = kal::testing::CostruttoreRecord("ditte").dati();
        pds::setTesto(ditta.data(), pds::ditte::DT_TIPO, "A");
        pds::setIntero(ditta.data(), pds::ditte::DT_DITTA, prova::AZIENDA);
        pds::setTesto(ditta.data(), pds::ditte::DT_RAGIONE_SOCIALE, "AZIENDA AGRICOLA VERDI");
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/ditte", ditta), 0);
        preparaCorsa();
    }

    // The practice computes the agricultural declaration from `primoAnno`.
    static void studio(int primoAnno) {
        std::string s = kal::testing::CostruttoreRecord("studio").dati();
        pds::setTesto(s.data(), pds::studio::ST_PROCEDURA, "lav ");
        pds::setIntero(s.data(), pds::studio::ST_ANNO_DMAG, primoAnno);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/base/studio", s), 0);
    }

    // The farm's agricultural position 1 with its INPS position.
    static void posizioneAgricola() {
        std::string p = kal::testing::CostruttoreRecord("posagr").dati();
        pds::setTesto(p.data(), pa::PA_TIPO, "A");
        pds::setIntero(p.data(), pa::PA_DITTA, prova::AZIENDA);
        pds::setIntero(p.data(), pa::PA_POSIZIONE, 1);
        pds::setTesto(p.data(), pa::PA_POSIZIONE_INPS, POSIZIONE);
        pds::setTesto(p.data(), pa::PA_CODICE_26, "1");
        pds::setTesto(p.data(), pa::PA_CODICE_57, "2");
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/posagr", p), 0);
    }

    // One farm worker of the year with his March payslip of kind 'B' on position 1: `otd` forces
    // the fixed-term labour type, otherwise the worker is open-ended.
    static void operaio(int numero, const char* cognome, const char* nome,
                        const char* codiceFiscale, bool otd, int giorni, const char* paga) {
        std::string d(2048, ' ');
        pds::setTesto(d.data(), dp::DIP_TIPO, "A");
        pds::setIntero(d.data(), dp::DIP_NUMERO, numero);
        pds::setTesto(d.data(), dp::DIP_COGNOME, cognome);
        pds::setTesto(d.data(), dp::DIP_NOME, nome);
        pds::setTesto(d.data(), dp::DIP_CODICE_LAVORATORE, codiceFiscale);
        pds::setIntero(d.data(), dp::DIP_ANNO, ANNO);
        pds::setData(d.data(), dp::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2021, 4, 6));
        pds::setData(d.data(), dp::DIP_DATA_CESSAZIONE, 0);
        pds::setIntero(d.data(), dp::DIP_POSIZIONE_AGRICOLA, 1);
        pds::setTesto(d.data(), dp::DIP_OTD_FORZATO, otd ? "S" : "N");
        pds::setDec(d.data(), dp::DIP_ALIQUOTA_FONDO, dec("0"));
        pds::setIntero(d.data(), dp::DIP_CODICE_FONDO, 0);
        pds::setIntero(d.data(), dp::DIP_SOTTOCODICE_FONDO, 0);
        pds::setIntero(d.data(), dp::DIP_CODICE_ORARIO, 0);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dip", d), 0);
        std::string sup(2048, ' ');
        pds::setTesto(sup.data(), pds::dipa::DA_TIPO, "A");
        pds::setIntero(sup.data(), pds::dipa::DA_NUMERO, numero);
        pds::setIntero(sup.data(), pds::dipa::DA_ANNO, ANNO);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dipa", sup), 0);
        bustaMese(numero, 'B', 0, otd, giorni, paga);
    }

    // A payslip of March of the worker on position 1 with its companion records.
    static void bustaMese(int numero, char genere, int progressivo, bool otd, int giorni,
                          const char* paga) {
        std::string b(2048, '\0');
        pds::setTesto(b.data(), bu::BU_TIPO, "B");
        pds::setIntero(b.data(), bu::BU_ANNO, ANNO);
        pds::setIntero(b.data(), bu::BU_DIPENDENTE, numero);
        pds::setIntero(b.data(), bu::BU_MESE, MESE);
        pds::setLettera(b.data(), bu::BU_GENERE, genere);
        pds::setIntero(b.data(), bu::BU_NUMERO, progressivo);
        pds::setTesto(b.data(), bu::BU_FLAG_RETRIBUZIONE, "N");
        pds::setTesto(b.data(), bu::BU_MALATTIA, " ");
        pds::setIntero(b.data(), bu::BU_GIORNI, giorni);
        pds::setDec(b.data(), bu::BU_IMPONIBILE_CONTRIBUTI, dec(paga));
        pds::setDec(b.data(), bu::BU_ORE_GIORNALIERE, dec("6.5"));
        pds::setTesto(b.data(), bu::BU_COMUNE, "F205");
        pds::setTesto(b.data(), bu::BU_CATEGORIA, otd ? "D" : "I");
        pds::setData(b.data(), bu::BU_DATA_ASSUNZIONE, core::numeroGiorno(2021, 4, 6));
        pds::setData(b.data(), bu::BU_PERIODO_INIZIO, core::numeroGiorno(ANNO, MESE, 1));
        pds::setData(b.data(), bu::BU_PERIODO_FINE, core::numeroGiorno(ANNO, MESE, 31));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        for (char tipo : {'D', 'E'}) {
            std::string altri(2048, '\0');
            *pds::posto(altri.data(), pds::abuste::AB_TIPO) = tipo;
            chiaveBusta(altri, b);
            // The new-adjustment data give the relationship: fixed-term or open-ended.
            if (tipo == 'E')
                pds::setLettera(altri.data(), pds::abuste::AB_CODICE_RAPPORTO, otd ? 'D' : 'I');
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/abuste", altri), 0);
        }
        std::string s(4096, '\0');
        pds::setTesto(s.data(), pds::sbuste::SB_TIPO, "S");
        chiaveBusta(s, b);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/sbuste", s), 0);
        std::string c(2048, '\0');
        pds::setTesto(c.data(), cb::CB_TIPO, "C");
        chiaveBusta(c, b);
        pds::setTesto(c.data(), cb::CB_OPZIONE_CODICE, "2 ");
        pds::setIntero(c.data(), cb::CB_OPZIONE_NUMERO, 1);
        pds::setIntero(c.data(), cb::CB_CHIAVE_QUALIFICA, 1);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", c), 0);
    }

    void azienda() {
        studio(2024);
        posizioneAgricola();
        operaio(1, "BIANCHI", "LUCA", "BNCLCU85C12F205I", true, 18, "1350.00");
        operaio(2, "NERI", "ANNA", "NRENNA79D52F205P", false, 26, "1820.00");
    }

    // A base payslip of an earlier month with its severance-pay quota and new-adjustment data.
    static void bustaPrecedente(int numero, int anno, int mese, const char* quota) {
        std::string b(2048, '\0');
        pds::setTesto(b.data(), bu::BU_TIPO, "B");
        pds::setIntero(b.data(), bu::BU_ANNO, anno);
        pds::setIntero(b.data(), bu::BU_DIPENDENTE, numero);
        pds::setIntero(b.data(), bu::BU_MESE, mese);
        pds::setLettera(b.data(), bu::BU_GENERE, 'B');
        pds::setDec(b.data(), bu::BU_QUOTA_TFR_MESE, dec(quota));
        pds::setDec(b.data(), bu::BU_DIVISORE_QUOTE, dec("1000"));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        std::string e(2048, '\0');
        *pds::posto(e.data(), pds::abuste::AB_TIPO) = 'E';
        chiaveBusta(e, b);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/abuste", e), 0);
    }

    // Rewrites the record of `percorso` whose key `record` carries, changed by `modifica`.
    template <typename Modifica>
    static void modificaRecord(const char* percorso, std::string record, Modifica modifica) {
        isam::ArchivioAperto a(percorso, 'u', 'm');
        ASSERT_TRUE(a);
        record.resize(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
        ASSERT_EQ(a.leggiEsatto(record), 0) << percorso;
        modifica(record.data());
        ASSERT_EQ(a.riscrivi(record), 0) << percorso;
    }

    static void chiaveBusta(std::string& compagno, const std::string& busta) {
        for (const pds::Campo* campo :
             {&bu::BU_ANNO, &bu::BU_DIPENDENTE, &bu::BU_MESE, &bu::BU_GENERE, &bu::BU_NUMERO})
            pds::copia(compagno.data(), busta.data(), *campo);
    }

    RisultatoConMessaggi calcola(char lettera, int anno = ANNO) {
        std::string p = prova::parametri(anno, MESE, lettera);
        pds::setIntero(p.data(), pds::parametri::PAR_FILTRO_ENTE, 0);
        pds::setIntero(p.data(), pds::parametri::PAR_FILTRO_SEDE, 0);
        pds::setIntero(p.data(), pds::parametri::PAR_AZIENDA_MEMBRO, 0);
        return calcolaMese(p);
    }

    // Every archive the section writes, record by record.
    static std::map<std::string, Testi> archivi() {
        std::map<std::string, Testi> esito;
        for (const char* a : {ATELE, ATELDMAG, MTELE, EXDMAG})
            esito[a] = prova::tutti(a);
        return esito;
    }
    static std::vector<std::string> recordTipo(const char* percorso, std::string_view tipo) {
        std::vector<std::string> esito;
        for (const std::string& r : prova::tutti(percorso))
            if (pds::testo(r.data(), mt::MT_TIPO) == tipo) esito.push_back(r);
        return esito;
    }

};

TEST_F(SezioneExDmag, AziendaAgricolaConOtdEOtiDueVolteGliStessiRecord) {
    azienda();
    ASSERT_EQ(esitoRisultato(calcola('M')), 0);
    EXPECT_TRUE(etichetta_.mostrato(TESTO_DMAG));
    const auto prima = archivi();

    // The workers' records: one "MC" each, the labour type from the employee master.
    const auto mc = recordTipo(MTELE, "MC");
    ASSERT_EQ(mc.size(), 2u);
    std::map<std::string, char> manodopera;
    for (const std::string& r : mc) {
        EXPECT_EQ(pds::testo(r.data(), mt::MT_POSIZIONE), POSIZIONE);
        EXPECT_EQ(pds::lettera(r.data(), mt::DMAGD_TIPDIC), 'P');
        EXPECT_EQ(pds::testo(r.data(), mt::DMAGD_CIDA), POSIZIONE);
        manodopera[std::string(pds::testo(r.data(), mt::MT_LAVORATORE))] =
            pds::lettera(r.data(), mt::DMAGD_TIPMAN);
    }
    EXPECT_EQ(manodopera["BNCLCU85C12F205I"], '1');
    EXPECT_EQ(manodopera["NRENNA79D52F205P"], '2');

    // Each worker has one ordinary element with his days and pay of the month.
    std::map<std::string, std::string> ordinari;
    for (const std::string& r : prova::tutti(EXDMAG))
        if (pds::lettera(r.data(), ex::EXD_LETTERA) == 'O')
            ordinari[std::string(pds::testo(r.data(), ex::EXD_LAVORATORE))] +=
                pds::dec(r.data(), ex::DMAGR_GIORNI).testo(2) + "/" +
                pds::dec(r.data(), ex::DMAGR_RETRIB).testo(2) + "/" +
                pds::lettera(r.data(), ex::DMAGR_TIPO_LAVORO);
    EXPECT_EQ(ordinari["BNCLCU85C12F205I"], "18.00/1350.00/1");
    EXPECT_EQ(ordinari["NRENNA79D52F205P"], "26.00/1820.00/2");

    // The company record of the position counts both workers; the blocks split them by labour
    // type.
    const auto atele = prova::tutti(ATELE);
    const auto m = std::find_if(atele.begin(), atele.end(), [](const std::string& r) {
        return pds::lettera(r.data(), at::AT_CATEGORIA) == 'M';
    });
    ASSERT_NE(m, atele.end());
    EXPECT_EQ(pds::testo(m->data(), at::AT_POSIZIONE), POSIZIONE);
    EXPECT_EQ(pds::intero(m->data(), at::ATDANUMLAV), 2);
    EXPECT_EQ(pds::lettera(m->data(), at::AT_DMAG_CODICE_306), '2');
    EXPECT_EQ(pds::lettera(m->data(), at::AT_DMAG_CODICE_308), '1');
    Testi blocchi;
    for (const std::string& r : prova::tutti(ATELDMAG))
        blocchi.emplace_back(pds::testo(r.data(), pds::ateldmag::DMAGA_TIPMAN));
    std::sort(blocchi.begin(), blocchi.end());
    EXPECT_EQ(blocchi, (Testi{"1", "2"}));

    // Computed again, the month's records are the same bytes.
    prompt_.atteso(base::GenereMessaggio::Domanda, "presente una denuncia Uniemens", 0);
    ASSERT_EQ(esitoRisultato(calcola('M')), 0);
    EXPECT_EQ(archivi(), prima);
}

// An additional payslip of the same labour type declares into the worker's record of the month:
// one "MC" record per worker, and the fixed-term worker gets none of the open-ended workers'
// elements.
TEST_F(SezioneExDmag, BustaAggiuntivaNelloStessoRecordDelLavoratore) {
    azienda();
    bustaMese(2, 'A', 1, false, 0, "250.00");
    ASSERT_EQ(esitoRisultato(calcola('M')), 0);
    const auto mc = recordTipo(MTELE, "MC");
    ASSERT_EQ(mc.size(), 2u);
    for (const std::string& r : mc) EXPECT_EQ(pds::intero(r.data(), mt::MT_PROGRESSIVO), 1);
    for (const std::string& r : prova::tutti(EXDMAG)) {
        if (pds::testo(r.data(), ex::EXD_LAVORATORE) != "BNCLCU85C12F205I") continue;
        EXPECT_EQ(std::string("RBDA").find(pds::lettera(r.data(), ex::EXD_LETTERA)),
                  std::string::npos);
    }
}

// The open-ended worker's severance pay goes to the INPS treasury fund, his choice made in
// February: the March declaration gives him an element "F" with the quotas of December to
// February and March's own, and his March payslip's other data carry the two amounts.
TEST_F(SezioneExDmag, TfrDelFondoDiTesoreriaNelMeseDopoLaScelta) {
    azienda();
    kal::testing::creaArchivio("acctfr", "/usr/pag/0001/acctfr");
    std::string chiave(2048, '\0');
    pds::setTesto(chiave.data(), pds::ditte::DT_TIPO, "A");
    pds::setIntero(chiave.data(), pds::ditte::DT_DITTA, prova::AZIENDA);
    modificaRecord("/usr/pag/base/ditte", chiave,
                   [](char* r) { pds::setTesto(r, pds::ditte::DT_FONDO_TESORERIA, "S"); });
    std::string dipendente(2048, '\0');
    pds::setTesto(dipendente.data(), dp::DIP_TIPO, "A");
    pds::setIntero(dipendente.data(), dp::DIP_NUMERO, 2);
    pds::setIntero(dipendente.data(), dp::DIP_ANNO, ANNO);
    modificaRecord("/usr/pag/0001/dip", dipendente, [](char* r) {
        pds::setTesto(r, dp::DIP_TESORERIA, "S");
        pds::setData(r, dp::DIP_DATA_SCELTA, core::numeroGiorno(2024, 2, 12));
        pds::setData(r, dp::DIP_DATA_SCELTA_2, 0);
    });
    std::string busta(2048, '\0');
    pds::setTesto(busta.data(), bu::BU_TIPO, "B");
    pds::setIntero(busta.data(), bu::BU_ANNO, ANNO);
    pds::setIntero(busta.data(), bu::BU_DIPENDENTE, 2);
    pds::setIntero(busta.data(), bu::BU_MESE, MESE);
    pds::setLettera(busta.data(), bu::BU_GENERE, 'B');
    modificaRecord("/usr/pag/0001/buste", busta,
                   [](char* r) { pds::setDec(r, bu::BU_QUOTA_TFR_MESE, dec("125.00")); });
    bustaPrecedente(2, 2023, 12, "120.00");
    bustaPrecedente(2, 2024, 1, "118.40");
    bustaPrecedente(2, 2024, 2, "121.60");
    std::string qualifica(2048, '\0');
    pds::setTesto(qualifica.data(), pds::tabqu::TQ_TIPO, "2");
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabqu", qualifica), 0);

    ASSERT_EQ(esitoRisultato(calcola('M')), 0);
    std::map<std::string, std::string> tesoreria;
    for (const std::string& r : prova::tutti(EXDMAG))
        if (pds::lettera(r.data(), ex::EXD_LETTERA) == 'F')
            tesoreria[std::string(pds::testo(r.data(), ex::EXD_LAVORATORE))] =
                pds::dec(r.data(), ex::DMAGR_RETRIB).testo(2);
    EXPECT_EQ(tesoreria, (std::map<std::string, std::string>{{"NRENNA79D52F205P", "485.00"}}));
    std::string altri(2048, '\0');
    *pds::posto(altri.data(), pds::abuste::AB_TIPO) = 'D';
    chiaveBusta(altri, busta);
    modificaRecord("/usr/pag/0001/abuste", altri, [](char* r) {
        EXPECT_EQ(pds::dec(r, pds::abuste::AB_FONDO_TESORERIA_VERSATO).testo(2), "360.00");
        EXPECT_EQ(pds::dec(r, pds::abuste::AB_FONDO_TESORERIA_ULTERIORE).testo(2), "125.00");
    });
}

// Without the practice's first year, before it, or without the farm's positions, the section
// writes nothing.
TEST_F(SezioneExDmag, SenzaSezioneNienteVieneScritto) {
    posizioneAgricola();
    operaio(1, "BIANCHI", "LUCA", "BNCLCU85C12F205I", true, 18, "1350.00");
    studio(2025);
    calcola('M');
    EXPECT_FALSE(etichetta_.mostrato(TESTO_DMAG));
    EXPECT_TRUE(recordTipo(MTELE, "MC").empty());
    EXPECT_TRUE(prova::tutti(EXDMAG).empty());
    EXPECT_TRUE(prova::tutti(ATELDMAG).empty());
}

}  // namespace
}  // namespace kal::filing
