// The walk over the statements filed with the payslip's month: sickness statements 'M' before
// maternity 'N', each by number from 0; the injury walk reads only 'I' records of the employee;
// anything else ends the walk.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/contesto/busta_successiva_mese.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
constexpr const char* ARCHIVIO_BUSTE = "/usr/pag/0001/buste";

std::string record(char tipo, int anno, int dipendente, int mese, char genere, int numero) {
    return testing::CostruttoreRecord("buste")
        .testo("BU_TIPO", std::string(1, tipo))
        .intero("BU_ANNO", anno)
        .intero("BU_DIPENDENTE", dipendente)
        .intero("BU_MESE", mese)
        .testo("BU_GENERE", std::string(1, genere))
        .intero("BU_NUMERO", numero)
        .dati();
}

class BustaSuccessivaMese : public ::testing::Test {
  protected:
    BustaSuccessivaMese() {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("buste", ARCHIVIO_BUSTE);
        char* b = ctx_.busta();
        pds::setLettera(b, bu::BU_TIPO, 'B');
        pds::setIntero(b, bu::BU_ANNO, 2024);
        pds::setIntero(b, bu::BU_DIPENDENTE, 1);
        pds::setIntero(b, bu::BU_MESE, 3);
        pds::setLettera(b, bu::BU_GENERE, 'B');
    }
    void archivio(const std::vector<std::string>& records) {
        for (const std::string& r : records)
            ASSERT_EQ(testing::aggiungiRecord(ARCHIVIO_BUSTE, r), 0);
    }
    // Every (kind, number) the walk gives, then the number it ends with.
    std::string cammino(char genere, int soloInfortuni) {
        isam::ArchivioAperto buste(ARCHIVIO_BUSTE, 'r', 'm');
        EXPECT_TRUE(static_cast<bool>(buste));
        std::vector<char> r(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
        pds::setLettera(r.data(), bu::BU_TIPO, 'B');
        pds::setIntero(r.data(), bu::BU_ANNO, 2024);
        pds::setIntero(r.data(), bu::BU_DIPENDENTE, 1);
        pds::setIntero(r.data(), bu::BU_MESE, 3);
        pds::setLettera(r.data(), bu::BU_GENERE, genere);
        std::string visti;
        int numero = -1;
        while (fnLeggiBustaSuccessivaMese(ctx_.get(), buste.handle(), r.data(), &numero,
                                          soloInfortuni) == 1)
            visti += std::string(1, pds::lettera(r.data(), bu::BU_GENERE)) +
                     std::to_string(numero) + " ";
        return visti + "fine " + std::to_string(numero);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(BustaSuccessivaMese, MalattiaPrimaDellaMaternita) {
    archivio({record('B', 2024, 1, 3, 'B', 0), record('B', 2024, 1, 3, 'M', 0),
              record('B', 2024, 1, 3, 'M', 1), record('B', 2024, 1, 3, 'N', 0),
              record('B', 2024, 1, 4, 'M', 0)});
    // After N0 the next record is April's: the walk ends one past the number it was given.
    EXPECT_EQ(cammino('M', 0), "M0 M1 N0 fine 1");
}

TEST_F(BustaSuccessivaMese, SenzaProspettiDelMese) {
    archivio({record('B', 2024, 1, 3, 'B', 0), record('B', 2024, 2, 3, 'M', 0)});
    EXPECT_EQ(cammino('M', 0), "fine 0");
    // The archive ends: still one past.
    EXPECT_EQ(cammino('Z', 0), "fine 0");
}

TEST_F(BustaSuccessivaMese, RecordCheNonEDiBustaChiudeConMenoUno) {
    archivio({record('B', 2024, 1, 3, 'M', 0), record('C', 2024, 1, 3, 'M', 0)});
    // Past the last 'B' record of the archive comes a record of another type.
    EXPECT_EQ(cammino('M', 0), "M0 fine -1");
}

TEST_F(BustaSuccessivaMese, InfortuniDelDipendente) {
    archivio({record('B', 2024, 1, 3, 'I', 0), record('B', 2024, 1, 3, 'I', 1),
              record('B', 2024, 1, 3, 'M', 0), record('B', 2024, 1, 4, 'I', 0)});
    EXPECT_EQ(cammino('I', 1), "I0 I1 fine 2");
    // The sickness walk does not take injury statements.
    EXPECT_EQ(cammino('I', 0), "fine 0");
}

}  // namespace
}  // namespace kal::payslip
