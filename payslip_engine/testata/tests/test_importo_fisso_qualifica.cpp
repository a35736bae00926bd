// The fixed monthly amount of an employee, from the qualification's pay code and the master.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/testata/importo_fisso_qualifica.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/descriptors/record.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::payslip {
namespace {

namespace di = pds::dip;

TEST(ImportoFissoQualifica, CodiceMarcaImportoEClasseOrario) {
    struct Caso {
        const char* codice;   // the qualification's pay code
        char marca;           // master 1452
        const char* importo;  // master 305
        char tipo;            // master 312
        char classe;          // master 170
        char byte664;
        int atteso;
    };
    const Caso casi[] = {
        {"O2", ' ', "1850.00", 'I', ' ', ' ', 1},
        {"I2", ' ', "2300.00", 'I', ' ', ' ', 1},
        {"O1", 'S', "1850.00", 'I', ' ', ' ', 1},
        {"O1", ' ', "1850.00", 'I', ' ', ' ', 0},  // neither the code nor the mark
        {"O2", ' ', "0", 'I', ' ', ' ', 0},        // no fixed amount
        {"O2", ' ', "1850.00", ' ', ' ', ' ', 0},  // another part-time kind
        {"O1", ' ', "0", ' ', '3', 'S', 1},        // timetable class 3 with 664 'S'
        {"O1", ' ', "0", ' ', '3', 'N', 0},
        {"O2", ' ', "0", ' ', '3', 'S', 0},
        {"O1", 'S', "0", ' ', '3', 'S', 0},
        {"O1", ' ', "1850.00", ' ', '3', 'S', 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.codice) + " " + c.importo + " " + c.classe);
        pds::Record a(di::tracciato), q(pds::tabqu::tracciato);
        std::string anagrafica = a.immagine(), qualifica = q.immagine();
        pds::setTesto(qualifica.data(), pds::tabqu::TQ_70, c.codice);
        pds::setLettera(anagrafica.data(), di::DIP_FLAG_PART_TIME, c.marca);
        pds::setDec(anagrafica.data(), di::DIP_ORE_MENSILI_PROPRIE, testing::dec(c.importo));
        pds::setLettera(anagrafica.data(), di::DIP_TIPO_PART_TIME, c.tipo);
        pds::setLettera(anagrafica.data(), di::DIP_CLASSE_ORARIO, c.classe);
        pds::setLettera(anagrafica.data(), di::DIP_MODO_RIPROPORZIONE, c.byte664);
        EXPECT_EQ(fnDipendenteImportoFissoQualifica(anagrafica.data(), qualifica.data()), c.atteso);
    }
}

}  // namespace
}  // namespace kal::payslip
