// The relief of a payslip posted for the company declaration under the relief table's code.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing_engine/posting/codici_postati.hpp"
#include "filing_engine/posting/sgravio_posizione.hpp"
#include "filing_engine/tests/test_anagrafica_supporto.hpp"
#include "filing_engine/tests/test_archivi_supporto.hpp"
#include "platform/core/decimale.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"

namespace kal::filing {
namespace {

using namespace prova_anagrafica;
using prova::dec7;
using testing::aggiungiRecord;
using testing::CostruttoreRecord;

// Stored integers are two bytes wide, so a value beyond the int16_t range would not survive the
// cast.
std::string intero2(int valore) {
    char campo[2];
    core::salvaInt16(campo, static_cast<int16_t>(valore));
    return {campo, 2};
}

// Relief keys of the employee: 7 "L390" (table rate 3), 8 "L206", 9 "45  ", 10 missing; the
// company's contract table takes 1 off class '1' and 0.5 off the others.
class SgravioPosizione : public FixturePaghe {
  protected:
    // The order matters at the end: the run's parameters are completed before the archive of
    // posted codes is created. The archives are spread over the shared tables, the company's
    // folder and the temporary folder, and the last holds the items the tests read back.
    void SetUp() override {
        FixturePaghe::SetUp();
        radice.cartellaDati("/usr/lav/0001");
        for (const char* a : {"sgravi", "tabco", "codm10"})
            testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* a : {"tele_rv", "tele_ril", "mtele"})
            testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        // The temporary archive takes the tele_rv layout under another name, which is why
        // postate() finds the code and amount at that record's offsets.
        testing::creaArchivio("tele_rv", radice.home() + "/telrvtmp");
        // The three reliefs share the table rate 3, so differences between their rows come from
        // the code itself. Key 10 is not stored, which is the "relief missing" row.
        for (auto [chiave, codice] : {std::pair{7, "L390"}, {8, "L206"}, {9, "45  "}})
            aggiungiRecord("/usr/pag/base/sgravi", CostruttoreRecord("sgravi")
                                                       .testo("SG_TIPO", "A")
                                                       .intero("SG_CHIAVE", chiave)
                                                       .testo("SG_CODICE", codice)
                                                       .decimale("SG_ALIQUOTA", "3")
                                                       .dati());
        aggiungiRecord("/usr/pag/base/tabco", CostruttoreRecord("tabco")
                                                  .testo("TC_TIPO", "1")
                                                  .testo("TC_CONTRATTO", "01")
                                                  .testo("TC_LIVELLO", "A")
                                                  .byte(1547, dec7("1"))
                                                  .byte(1554, dec7("0.5"))
                                                  .dati());
        // Each relief code also needs its own record in codm10. The three get identical settings,
        // so this table gives no reason for one code to be posted differently from another.
        for (const char* codice : {"L390", "L206", "45  "}) {
            std::string r(512, ' ');
            r.replace(0, 4, codice);
            r.replace(131, 4, "X XX");
            core::salvaInt16(r.data() + 191, 124);
            aggiungiRecord("/usr/pag/base/codm10", r);
        }
        par.replace(505, 7, dec7("0"));
        core::salvaInt16(par.data() + 109, 5);
        core::salvaInt16(par.data() + 15, 1);
        fnCreaArchivioCodiciPostati();
    }
    // Undoes the last step of SetUp, so the archive of posted codes does not outlive the test.
    void TearDown() override { sbCancellaArchivioCodiciPostati(); }

    // The temporary reduction items posted, as "code amount".
    std::vector<std::string> postate() const {
        std::vector<std::string> v;
        // Reads the archive from first to last until a call returns non-zero. The buffer is sized
        // from the archive's own record length, and amounts are written with two decimals so that
        // they compare as text, for instance "L390 40.00".
        isam::ArchivioAperto a(radice.home() + "/telrvtmp", 'r', 'm');
        std::string r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
            v.push_back(r.substr(183, 4) + " " + core::Dec::carica(r.data() + 187, 7).testo(2));
        return v;
    }

    testing::PromptScriptato prompt;
    // Not const, because SetUp patches fields in it and the posting routine receives it as a
    // writable buffer. Both this and the record below are for March 2024, the month of the
    // payslips.
    std::string par = parametri(2024, 3);
    std::string mtele = prova::recordTele("mtele", "DC", 2024, 3, "1234567890", "RSSMRA80A01H501U");
};

// The amount is base times rate over 100: 1000 at 4 gives 40.00, at the employee's own 6 gives
// 60.00, and at the table's 3 for kind 'C' gives 30.00. A zero base or a zero payslip rate posts
// nothing, even though the relief table has a rate of 3. Code "45  " ignores this product and
// posts the amount at 190, and does so just for payslip kind 'B' with number 0.
TEST_F(SgravioPosizione, AliquotaDelloSgravioSullaBase) {
    struct Caso {
        const char* nome;
        char sgraviInDenuncia;  // company 409
        char flagSgravio;       // employee 666
        int chiave;             // employee 1401
        const char* propria;    // employee 705
        char tabellaAziendale;  // company 456
        char genere;
        int numero;
        const char* aliquota;  // payslip 726
        const char* base;      // payslip 670 (507 for kinds 'C', 'I', 'L')
        char tipo71;
        std::vector<std::string> attese;
    };
    // In the company's own relief row the employee's class is blank, so the company's '1' applies:
    // 4 - 1 = 3, and 1000 at 3 gives 30.00.
    const Caso casi[] = {
        {"company without reliefs", ' ', 'S', 7, "0", ' ', 'B', 0, "4", "1000", ' ', {}},
        {"employee without relief", 'S', ' ', 7, "0", ' ', 'B', 0, "4", "1000", ' ', {}},
        {"payslip's rate", 'S', 'S', 7, "0", ' ', 'B', 0, "4", "1000", ' ', {"L390 40.00"}},
        {"employee's own rate", 'S', 'S', 7, "6", ' ', 'B', 0, "4", "1000", ' ', {"L390 60.00"}},
        {"kind C: table rate", 'S', 'S', 7, "0", ' ', 'C', 0, "4", "1000", ' ', {"L390 30.00"}},
        {"company's own relief", 'S', 'S', 7, "0", 'S', 'B', 0, "4", "1000", ' ', {"L390 30.00"}},
        {"no base", 'S', 'S', 7, "0", ' ', 'B', 0, "4", "0", ' ', {}},
        {"qualification kind 4", 'S', 'S', 7, "0", ' ', 'B', 0, "4", "1000", '4', {}},
        {"no rate", 'S', 'S', 7, "0", ' ', 'B', 0, "0", "1000", ' ', {}},
        {"relief missing", 'S', 'S', 10, "0", ' ', 'B', 0, "4", "1000", ' ', {}},
        {"L206", 'S', 'S', 8, "0", ' ', 'B', 0, "4", "1000", ' ', {"L206 40.00"}},
        {"L206, qualification kind 5", 'S', 'S', 8, "0", ' ', 'B', 0, "4", "1000", '5', {}},
        {"45: all of the base payslip's 190",
         'S',
         'S',
         9,
         "0",
         ' ',
         'B',
         0,
         "4",
         "1000",
         ' ',
         {"45   200.00"}},
        {"45: not the base payslip", 'S', 'S', 9, "0", ' ', 'B', 1, "4", "1000", ' ', {}},
        {"45: additional payslip", 'S', 'S', 9, "0", ' ', 'A', 0, "4", "1000", ' ', {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // postate() lists the whole archive, so it has to start empty for each row; an item left
        // by the row before would show up as an extra one.
        testing::creaArchivio("tele_rv", radice.home() + "/telrvtmp");
        // The archive of posted codes is deleted and created again for the same reason: a code
        // recorded for one row must not influence the next.
        sbCancellaArchivioCodiciPostati();
        fnCreaArchivioCodiciPostati();
        std::string azienda(2048, ' ');
        azienda[409] = c.sgraviInDenuncia;
        azienda[456] = c.tabellaAziendale;
        azienda[457] = '1';
        const std::string dipendente = CostruttoreRecord("dip")
                                           .testo("DIP_CONTRATTO", "01")
                                           .testo("DIP_LIVELLO", "A")
                                           .byte(666, std::string(1, c.flagSgravio))
                                           .byte(642, " ")
                                           .byte(705, dec7(c.propria))
                                           .byte(1401, intero2(c.chiave))
                                           .dati();
        // The base sits at 507 for kind 'C' and at 670 for the other kinds used here. Just one of
        // the two is written, so reading the wrong field would not find the 1000.
        const bool cil = c.genere == 'C';
        const std::string b = busta(2024, 5, 3, c.genere, c.numero)
                                  .byte(726, dec7(c.aliquota))
                                  .byte(cil ? 507 : 670, dec7(c.base))
                                  .byte(190, dec7("200"))
                                  .dati();
        // The qualification carries no codes or rates of its own, so the amounts depend on the
        // relief alone. Byte 71 is the part that varies: '4' stops "L390" and '5' stops "L206".
        std::string qualifica(2048, '\0');
        qualifica[70] = ' ';
        qualifica[71] = c.tipo71;
        std::string dati(2048, ' ');
        // The packed zero passed last is a temporary string. It lives until the call has finished,
        // so its pointer is valid inside the routine but must not be kept afterwards.
        sbPostaSgravioPosizione(par.data(), mtele.data(), azienda.data(), dipendente.data(),
                                dati.data(), b.data(), qualifica.data(), dec7("0").data());
        EXPECT_EQ(postate(), c.attese);
    }
}

}  // namespace
}  // namespace kal::filing
