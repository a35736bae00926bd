// The INPS body of the payslip's sector in the exemption's payslip scan and in the rated amount
// of the month: the leave items of an entertainment worker at the body's rate join the worker's
// share, the body's rate is handed to the arrears and comes off the rate of the rated items; the
// additional ASpI contribution of a termination payslip goes to the payslip copy.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/exemptions/esoneri_aliquota_ente.hpp"
#include "filing_engine/exemptions/esoneri_scansione_buste.hpp"
#include "filing_engine/posting/copia_buste.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/copia_buste.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

namespace lf = labor::files;
using core::Dec;
using kal::testing::dec;
using prova::dec7;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace tb = pds::tabae;

constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";
constexpr int SETTORE = 5;

// Sector 5 with body "0002" at 3 % and the INPS body "0001" at 10 % in its second slot; a leave
// item (code 100, class "FERCOG"); employee 7 hired on 1 January 2023, entertainment worker.
class VisitaEnteEsonero : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"/usr/pag/0001", "/usr/pag/base", "/usr/lav/0001"})
            radice.cartellaDati(c);
        ASSERT_EQ(fnCambiaCartellaAzienda(prova::AZIENDA, "pag"), 0);
        for (const char* a : {"inps", "tabae", "causa", "tabe", "tabqu"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* a : {"buste", "abuste", "cbuste", "dip"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        kal::testing::aggiungiRecord("/usr/pag/base/inps", testing::CostruttoreRecord("inps")
                                                               .testo("IN_TIPO", "A")
                                                               .intero("IN_DITTA", prova::AZIENDA)
                                                               .intero("IN_NUMERO", 1)
                                                               .testo("IN_CODICE", POSIZIONE)
                                                               .dati());
        std::string settore(2048, ' ');
        pds::setTesto(settore.data(), tb::TB_TIPO, "A");
        pds::setIntero(settore.data(), tb::TB_SETTORE, SETTORE);
        pds::setTesto(settore.data(), tb::TB_CODICE_ENTE_MAPPATO, "0002", 0);
        pds::setDec(settore.data(), tb::TB_ALIQUOTA_LAVORATORE, dec("3"), 0);
        pds::setTesto(settore.data(), tb::TB_CODICE_ENTE_MAPPATO, "0001", 1);
        pds::setDec(settore.data(), tb::TB_ALIQUOTA_LAVORATORE, dec("10"), 1);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabae", settore), 0);
        std::string causa(2048, ' ');
        pds::setIntero(causa.data(), pds::causa::CA_CODICE, 100);
        pds::setTesto(causa.data(), pds::causa::CA_CLASSE, "FERCOG");
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa", causa), 0);

        pds::setIntero(dipendente.data(), pds::dip::DIP_NUMERO, 7);
        pds::setTesto(dipendente.data(), pds::dip::DIP_SPETTACOLO, "S");
        pds::setData(supplementari.data(), pds::dipa::DA_DATA_ASSUNZIONE,
                     core::numeroGiorno(2023, 1, 1));
        pds::setData(supplementari.data(), pds::dipa::DA_FINE_ESONERO,
                     core::numeroGiorno(2023, 12, 31));
        pds::setIntero(azienda.data(), pds::ditte::DT_DITTA, prova::AZIENDA);
    }

    // A payslip of June 2023 of sector 5 covering the month, with its other data (category
    // `categoria` at 508), new-adjustment data and a leave item of 1,000.00.
    std::string busta(char genere, const char* categoria) {
        std::string b =
            testing::CostruttoreRecord("buste")
                .testo("BU_TIPO", "B")
                .intero("BU_ANNO", 2023)
                .intero("BU_DIPENDENTE", pds::intero(dipendente.data(), pds::dip::DIP_NUMERO))
                .intero("BU_MESE", 6)
                .testo("BU_GENERE", std::string(1, genere))
                .intero("BU_NUMERO", 0)
                .intero("BU_POSIZIONE_INPS", 1)
                .intero("BU_SETTORE", SETTORE)
                .dati();
        pds::setIntero(b.data(), bu::BU_NUMERO_POSIZIONE, 1);  // INPS position of kinds C, I, L
        pds::setData(b.data(), bu::BU_PERIODO_INIZIO, core::numeroGiorno(2023, 6, 1));
        pds::setData(b.data(), bu::BU_PERIODO_FINE, core::numeroGiorno(2023, 6, 30));
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        std::string altri(2048, '\0');
        pds::setTesto(altri.data(), pds::abuste::AB_CATEGORIA, categoria);
        EXPECT_EQ(lf::fnLAVAccessoAltriDatiBustaW32(b.data(), altri.data(), lf::MODO_SCRIVI, 0), 0);
        std::string nc(2048, '\0');
        EXPECT_EQ(lf::fnLAVAccessoDatiNuovoConguaglioW32(b.data(), nc.data(), lf::MODO_SCRIVI, 1),
                  0);
        std::string voci(2048, '\0');
        pds::setTesto(voci.data(), cb::CB_TIPO, "C");
        pds::copia(voci.data(), b.data(), cb::CB_ANNO);
        pds::copia(voci.data(), b.data(), cb::CB_DIPENDENTE);
        pds::copia(voci.data(), b.data(), cb::CB_MESE);
        pds::copia(voci.data(), b.data(), cb::CB_GENERE);
        pds::copia(voci.data(), b.data(), cb::CB_NUMERO);
        pds::setIntero(voci.data(), cb::CB_CODICE, 100, 0);
        pds::setDec(voci.data(), cb::CB_IMPORTO, dec("1000"), 0);
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", voci), 0);
        return b;
    }

    EsoneroScansioneBuste contesto() {
        EsoneroScansioneBuste c;
        c.parametri = parametri.data();
        c.dipendente = dipendente.data();
        c.datiSupplementari = supplementari.data();
        c.recordLavoratore = lavoratore.data();
        c.recordAzienda = azienda.data();
        return c;
    }

    std::string parametri = prova::parametri(2023, 6);
    std::string lavoratore = prova::recordTele("mtele", "DC", 2023, 6, POSIZIONE, LAVORATORE);
    std::string dipendente = std::string(2048, '\0');
    std::string supplementari = std::string(2048, '\0');
    std::string azienda = std::string(2048, '\0');
    testing::RadiceTemporanea radice{true};
};

TEST_F(VisitaEnteEsonero, AliquotaDelCorpoInpsDelSettore) {
    std::string b(2048, '\0');
    char aliquota[7];
    pds::setIntero(b.data(), bu::BU_SETTORE, SETTORE);
    EXPECT_EQ(fnAliquotaEnteInpsSettore(b.data(), aliquota), 1);
    EXPECT_EQ(Dec::carica(aliquota, 7), dec("10"));
    for (int settore : {0, 9}) {
        pds::setIntero(b.data(), bu::BU_SETTORE, settore);
        dec7("4").copy(aliquota, 7);
        EXPECT_EQ(fnAliquotaEnteInpsSettore(b.data(), aliquota), 0) << settore;
        EXPECT_TRUE(Dec::carica(aliquota, 7).zero()) << settore;
    }
}

// The leave items at the body's rate join the worker's share only for an entertainment
// category; the body's rate is handed on from the base payslip and is not overwritten.
TEST_F(VisitaEnteEsonero, FerieAllAliquotaDelCorpoEAliquotaPassata) {
    struct Caso {
        const char* categoria;
        const char* ePrima;
        const char* quota;
        const char* eDopo;
    } casi[] = {
        {"SC", "0", "100", "10"},
        {"PA", "0", "0", "10"},
        {"SC", "2", "100", "2"},
    };
    int dipendenteBusta = 7;
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.categoria) + " " + c.ePrima);
        pds::setIntero(dipendente.data(), pds::dip::DIP_NUMERO, dipendenteBusta);
        std::string b = busta('B', c.categoria);
        std::string e = dec7(c.ePrima);
        EsoneroScansioneBuste ctx = contesto();
        ctx.aliquotaEnte = e.data();
        EXPECT_EQ(fnVisitaBustaEsonero(b.data(), &ctx), 1);
        EXPECT_EQ(Dec::carica(ctx.quotaLavoratore, 7), dec(c.quota));
        EXPECT_EQ(Dec::carica(e.data(), 7), dec(c.eDopo));
        EXPECT_EQ(ctx.giorniCoperti, 30);
        ++dipendenteBusta;
    }
}

// A termination payslip with an additional ASpI contribution at 1557 puts it in the payslip
// copy; without the amount nothing is added.
TEST_F(VisitaEnteEsonero, ContributoAspiDellaBustaDiCessazione) {
    ASSERT_EQ(fnCreaCopiaBuste("bus_aspi"), 0);
    std::string b = busta('L', "PA");
    EsoneroScansioneBuste ctx = contesto();
    ctx.archivioAspi = "bus_aspi";
    EXPECT_EQ(fnVisitaBustaEsonero(b.data(), &ctx), 1);
    pds::setDec(b.data(), bu::BU_IMPORTO_L, dec("12.50"));
    EXPECT_EQ(fnVisitaBustaEsonero(b.data(), &ctx), 1);
    isam::ArchivioAperto copia(env::KalGetEnv32("HOME") + "/bus_aspi", 'r', 'm');
    ASSERT_TRUE(copia);
    std::string r(static_cast<std::size_t>(copia.lunghezzaRecord()), '\0');
    ASSERT_EQ(copia.leggiPrimo(r), 0);
    namespace cpb = pds::copia_buste;
    EXPECT_EQ(pds::testo(r.data(), cpb::CB_CHIAVE_BUSTA),
              b.substr(0, pds::buste::BU_NUMERO.fine()));
    EXPECT_EQ(pds::testo(r.data(), cpb::CB_CHIAVE_LAVORATORE),
              lavoratore.substr(0, pds::mtele::MT_PROGRESSIVO.fine()));
    EXPECT_EQ(pds::dec(r.data(), cpb::CB_IMPORTO), dec("12.50"));
    EXPECT_NE(copia.leggiSuccessivo(r), 0) << "one record";
}

}  // namespace
}  // namespace kal::filing
