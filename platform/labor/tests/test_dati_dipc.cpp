#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/file.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/ambito_calcolo.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/blocco_azienda.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/ambito_letture.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/radice_temporanea.hpp"

namespace {

using namespace kal;
namespace lf = labor::files;
namespace dc = pds::dipc;

// The employee's C data run past the first 2,048 bytes: the fund code at 2132 must survive the
// readers and writers of the short form.
class DatiDipc : public ::testing::Test {
  protected:
    void SetUp() override {
        radice_.cartellaDati("/usr/pag/0001");
        ASSERT_GT(base::MCopy("/usr/pag/idx/dipc.*", "/usr/pag/0001"), 0);
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
    }

    kal::testing::RadiceTemporanea radice_{true};
};

TEST_F(DatiDipc, RecordInteroConModiEstesi) {
    std::vector<char> dati(lf::LUNGHEZZA_RECORD_DIPC, ' ');
    pds::setTesto(dati.data(), dc::DC_CODICE_FONDO, "18");
    pds::setTesto(dati.data(), dc::DC_SELETTORE_FSTA, "2");
    ASSERT_EQ(lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(dati.data(), 2022, 5,
                                                                 lf::MODO_SCRIVI_ESTESO, 0),
              0);
    std::vector<char> letto(lf::LUNGHEZZA_RECORD_DIPC, 'x');
    ASSERT_EQ(lf::fnLAVAccessoDatiSupplementariDipcDipendentiExW32(
                  "/usr/pag/0001/dipc", letto.data(), 2022, 5, lf::MODO_LEGGI_ESTESO, 0),
              0);
    EXPECT_EQ(pds::testo(letto.data(), dc::DC_CODICE_FONDO), "18");
    EXPECT_EQ(pds::testo(letto.data(), dc::DC_SELETTORE_FSTA), "2");
    EXPECT_EQ(lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(letto.data(), 2021, 5,
                                                                 lf::MODO_LEGGI_ESTESO, 0),
              isam::ENOREC);
    EXPECT_EQ(lf::fnLAVAccessoDatiSupplementariDipcDipendentiExW32(nullptr, letto.data(), 2022, 5,
                                                                   lf::MODO_LEGGI, 0),
              -1);
}

// A write of the first 2,048 bytes changes them and keeps what the record holds beyond.
TEST_F(DatiDipc, ScritturaCortaConservaLaCoda) {
    std::vector<char> dati(lf::LUNGHEZZA_RECORD_DIPC, ' ');
    pds::setTesto(dati.data(), dc::DC_CODICE_FONDO, "11");
    ASSERT_EQ(lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(dati.data(), 2022, 5,
                                                                 lf::MODO_SCRIVI_ESTESO, 0),
              0);
    std::vector<char> corto(lf::LUNGHEZZA_RECORD_DIPENDENTE, 0);
    ASSERT_EQ(lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(corto.data(), 2022, 5,
                                                                 lf::MODO_LEGGI, 0),
              0);
    pds::setTesto(corto.data(), dc::DC_SELETTORE_FSTA, "k");
    ASSERT_EQ(lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(corto.data(), 2022, 5,
                                                                 lf::MODO_SCRIVI, 0),
              0);
    std::vector<char> letto(lf::LUNGHEZZA_RECORD_DIPC, 0);
    ASSERT_EQ(lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(letto.data(), 2022, 5,
                                                                 lf::MODO_LEGGI_ESTESO, 0),
              0);
    EXPECT_EQ(pds::testo(letto.data(), dc::DC_SELETTORE_FSTA), "k");
    EXPECT_EQ(pds::testo(letto.data(), dc::DC_CODICE_FONDO), "11");
}

// Within a payslip's scope of reads the C data are read from the archive once, and every write
// of the payslip's own is seen by the reads after it; the next scope reads what was changed
// between the two, whoever changed it.
TEST_F(DatiDipc, LettureDellaBustaVedonoOgniScrittura) {
    const auto scrivi = [](int numero, const char* selettore, const char* fondo) {
        std::vector<char> dati(lf::LUNGHEZZA_RECORD_DIPC, ' ');
        pds::setTesto(dati.data(), dc::DC_CODICE_FONDO, fondo);
        pds::setTesto(dati.data(), dc::DC_SELETTORE_FSTA, selettore);
        return lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(dati.data(), 2024, numero,
                                                                  lf::MODO_SCRIVI_ESTESO, 0);
    };
    // The selector in the first 2,048 bytes, the fund code past them.
    const auto selettore = [](int numero, int modo = lf::MODO_LEGGI) {
        std::vector<char> letto(lf::LUNGHEZZA_RECORD_DIPC, 'x');
        const int rc =
            lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(letto.data(), 2024, numero, modo, 0);
        std::string esito = std::to_string(rc) + ":";
        esito += pds::testo(letto.data(), dc::DC_SELETTORE_FSTA);
        if (modo == lf::MODO_LEGGI_ESTESO) esito += pds::testo(letto.data(), dc::DC_CODICE_FONDO);
        return esito;
    };
    ASSERT_EQ(scrivi(5, "1", "11"), 0);
    ASSERT_EQ(scrivi(6, "2", "12"), 0);
    {
        const labor::AmbitoLettureBusta ambito;
        EXPECT_EQ(selettore(5), "0:1");
        const long letture = isam::lettureArchivi();
        EXPECT_EQ(selettore(5), "0:1");
        EXPECT_EQ(isam::lettureArchivi(), letture) << "read again within the payslip";
        // Another employee, the long form, a missing record.
        EXPECT_EQ(selettore(6), "0:2");
        EXPECT_EQ(selettore(6, lf::MODO_LEGGI_ESTESO), "0:212");
        // The first 2,048 bytes after the whole record, and the first employee still kept.
        const long dopoIntero = isam::lettureArchivi();
        EXPECT_EQ(selettore(6), "0:2");
        EXPECT_EQ(selettore(5), "0:1");
        EXPECT_EQ(isam::lettureArchivi(), dopoIntero);
        EXPECT_EQ(selettore(7), std::to_string(isam::ENOREC) + ":" + std::string(1, '\0'));
        // The payslip's own write is seen at once, in both forms.
        ASSERT_EQ(scrivi(5, "3", "21"), 0);
        EXPECT_EQ(selettore(5), "0:3");
        EXPECT_EQ(selettore(5, lf::MODO_LEGGI_ESTESO), "0:321");
        ASSERT_EQ(scrivi(7, "5", "31"), 0);
        EXPECT_EQ(selettore(7), "0:5");
        // Written under the company's full name, read by the bare one.
        std::vector<char> pieno(lf::LUNGHEZZA_RECORD_DIPC, ' ');
        pds::setTesto(pieno.data(), dc::DC_SELETTORE_FSTA, "6");
        ASSERT_EQ(lf::fnLAVAccessoDatiSupplementariDipcDipendentiExW32(
                      "/usr/pag/0001/DIPC", pieno.data(), 2024, 7, lf::MODO_SCRIVI_ESTESO, 0),
                  0);
        EXPECT_EQ(selettore(7), "0:6");
        // A bare name read in another company's folder is that company's record.
        radice_.cartellaDati("/usr/pag/0002");
        ASSERT_GT(base::MCopy("/usr/pag/idx/dipc.*", "/usr/pag/0002"), 0);
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0002"));
        EXPECT_EQ(selettore(5), std::to_string(isam::ENOREC) + ":" + std::string(1, '\0'));
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        EXPECT_EQ(selettore(5), "0:3");
    }
    // Changed between two payslips straight in the archive, as the desk's editor does.
    {
        isam::ArchivioAperto dipc("/usr/pag/0001/dipc", 'u', 'm');
        ASSERT_TRUE(dipc);
        std::vector<char> r(static_cast<std::size_t>(dipc.lunghezzaRecord()), 0);
        ASSERT_EQ(lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(r.data(), 2024, 5,
                                                                     lf::MODO_LEGGI_ESTESO, 0),
                  0);
        pds::setTesto(r.data(), dc::DC_SELETTORE_FSTA, "4");
        ASSERT_EQ(dipc.riscrivi(r), 0);
    }
    const labor::AmbitoLettureBusta ambito;
    EXPECT_EQ(selettore(5), "0:4");
}

// The master and the numeric card within a payslip's reads: each read from the archive once; the
// payslip's own change is seen at once whether it goes through the employee calls or straight to
// the record manager, and a change dropped with its scope of changes is gone from the reads too.
TEST_F(DatiDipc, AnagraficaDellaBustaLettaUnaVoltaEVistaDopoOgniModifica) {
    ASSERT_GT(base::MCopy("/usr/pag/idx/dip.*", "/usr/pag/0001"), 0);
    namespace di = pds::dip;
    const auto scrivi = [](char lettera, const char* cognome) {
        std::vector<char> r(lf::LUNGHEZZA_RECORD_DIPENDENTE, ' ');
        pds::setTesto(r.data(), di::DIP_COGNOME, cognome);
        return lettera == 'N' ? lf::fnLAVAccessoNumericaDipendentiW32(r.data(), 2024, 5, 3, 0)
                              : lf::fnLAVAccessoAnagraficaDipendentiW32(r.data(), 2024, 5, 3, 0);
    };
    const auto cognome = [](char lettera) {
        std::vector<char> r(lf::LUNGHEZZA_RECORD_DIPENDENTE, 'x');
        const int rc = lettera == 'N'
                           ? lf::fnLAVAccessoNumericaDipendentiW32(r.data(), 2024, 5, 1, 0)
                           : lf::fnLAVAccessoAnagraficaDipendentiW32(r.data(), 2024, 5, 1, 0);
        return std::to_string(rc) + ":" + std::string(pds::testo(r.data(), di::DIP_COGNOME));
    };
    const auto riscriviNelGestore = [](const char* nuovo) {
        isam::ArchivioAperto dip("/usr/pag/0001/dip", 'u', 'm');
        ASSERT_TRUE(dip);
        std::vector<char> r(static_cast<std::size_t>(dip.lunghezzaRecord()), 0);
        pds::setLettera(r.data(), di::DIP_TIPO, 'A');
        pds::setIntero(r.data(), di::DIP_NUMERO, 5);
        pds::setIntero(r.data(), di::DIP_ANNO, 2024);
        ASSERT_EQ(dip.leggiEsatto(r), 0);
        pds::setTesto(r.data(), di::DIP_COGNOME, nuovo);
        ASSERT_EQ(dip.riscrivi(r), 0);
    };
    const std::string spazi(di::DIP_COGNOME.lunghezza - 5, ' ');
    ASSERT_EQ(scrivi('A', "ROSSI"), 0);
    ASSERT_EQ(scrivi('N', "CARTA"), 0);
    const labor::AmbitoLettureBusta ambito;
    EXPECT_EQ(cognome('A'), "0:ROSSI" + spazi);
    EXPECT_EQ(cognome('N'), "0:CARTA" + spazi);
    long letture = isam::lettureArchivi();
    EXPECT_EQ(cognome('A'), "0:ROSSI" + spazi);
    EXPECT_EQ(cognome('N'), "0:CARTA" + spazi);
    EXPECT_EQ(isam::lettureArchivi(), letture) << "read again within the payslip";
    // Written through the employee calls, then straight in the record manager.
    ASSERT_EQ(scrivi('A', "BIANC"), 0);
    EXPECT_EQ(cognome('A'), "0:BIANC" + spazi);
    EXPECT_EQ(cognome('N'), "0:CARTA" + spazi);
    riscriviNelGestore("VERDI");
    EXPECT_EQ(cognome('A'), "0:VERDI" + spazi);
    // A change dropped with its scope.
    {
        isam::AmbitoModifica modifica(isam::cartelleAzienda(1));
        ASSERT_TRUE(modifica.proprio());
        riscriviNelGestore("NERIS");
        EXPECT_EQ(cognome('A'), "0:NERIS" + spazi);
        modifica.annulla();
    }
    EXPECT_EQ(cognome('A'), "0:VERDI" + spazi);
    letture = isam::lettureArchivi();
    EXPECT_EQ(cognome('A'), "0:VERDI" + spazi);
    EXPECT_EQ(isam::lettureArchivi(), letture);
}

}  // namespace
