// The "M026" recovery of 2022 made with the base payslip of August to October: the rate by the
// fund class, the month bases of every employee record of the same person, and the gates.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/cig/recupero_m026_2022.hpp"
#include "filing_engine/tfr_funds/voce_recupero_2022.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using namespace prova;

// Drives the recovery over archives in a temporary root and reads back the filed items as one
// string. The employee's fund class gives the rate, while the code stored beside a payslip decides
// whether its month base counts. Unlike the payslips, which a test adds for the months it needs,
// the employee record 12 is there from the start. The last test leaves the recovery aside and
// calls the posting function directly, to check what it does with the caller's second amount.
constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";
// A different person code, for an employee record whose payslips must stay out of the recovery.
constexpr const char* ALTRA_PERSONA = "VRDLGU70B02F205V";

class RecuperoM026 : public ::testing::Test {
  protected:
    // Folders, then archives, then the first employee record: each step needs the one before it.
    // The fund class and the payslips are left to the tests, as both vary between them.
    RecuperoM026() {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        fnCambiaCartellaAzienda(AZIENDA, "pag");
        for (const char* a : {"tele_rv", "tele_ril"})
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        for (const char* a : {"dip", "dipc", "buste", "abuste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        kal::testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
        dipendente = anagrafica(12, LAVORATORE);
    }
    // The person code is what links employee records: 12 and 13 share it and are recovered
    // together, 14 has another and is left out.
    static std::string anagrafica(int numero, const char* codiceFiscale) {
        std::string d(2048, ' ');
        namespace dp = pds::dip;
        *pds::posto(d.data(), dp::DIP_TIPO) = 'A';
        pds::setIntero(d.data(), dp::DIP_NUMERO, numero);
        pds::setIntero(d.data(), dp::DIP_ANNO, 2022);
        pds::setTesto(d.data(), dp::DIP_CODICE_LAVORATORE, codiceFiscale);
        // EXPECT, because the function returns a string and ASSERT can be used only where the
        // return type is void.
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dip", d), 0);
        return d;
    }
    // Without this call an employee has no collaborator record, and the rate then depends on the
    // payslip's qualification.
    static void classeFondo(int numero, int classe) {
        std::string d(labor::files::LUNGHEZZA_RECORD_DIPC, ' ');
        namespace dc = pds::dipc;
        *pds::posto(d.data(), dc::DC_TIPO) = 'A';
        pds::setIntero(d.data(), dc::DC_NUMERO, numero);
        pds::setIntero(d.data(), dc::DC_ANNO, 2022);
        pds::setIntero(d.data(), dc::DC_CLASSE, classe);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dipc", d), 0);
    }
    // A payslip of 2022 with its month base and the code of its other data.
    static std::string busta(int numero, int mese, char genere, const char* base,
                             const char* codice, int numeroBusta = 0) {
        // A payslip is stored together with a companion record of kind D that holds the code, so a
        // test always gets the pair.
        std::string b(2048, '\0');
        namespace bu = pds::buste;
        *pds::posto(b.data(), bu::BU_TIPO) = 'B';
        pds::setIntero(b.data(), bu::BU_ANNO, 2022);
        pds::setIntero(b.data(), bu::BU_DIPENDENTE, numero);
        pds::setIntero(b.data(), bu::BU_MESE, mese);
        *pds::posto(b.data(), bu::BU_GENERE) = genere;
        pds::setIntero(b.data(), bu::BU_NUMERO, numeroBusta);
        pds::setDec(b.data(), bu::BU_IMPONIBILE_CONTRIBUTI, *Dec::daTesto(base));
        pds::setDec(b.data(), bu::BU_IMPORTO_CESSAZIONE, Dec());
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        std::string d(2048, ' ');
        namespace ab = pds::abuste;
        *pds::posto(d.data(), ab::AB_TIPO) = 'D';
        // The other data carry the payslip's key after their kind.
        static_assert(ab::AB_NUMERO.fine() - ab::AB_ANNO.offset ==
                      bu::BU_NUMERO.fine() - bu::BU_ANNO.offset);
        // Copies the whole key as one block. This needs the key fields to lie in the same order
        // and with the same sizes in both records; the assertion above compares just the total
        // length, so a reordering would pass unnoticed.
        std::memcpy(pds::posto(d, ab::AB_ANNO), pds::posto(b, bu::BU_ANNO),
                    static_cast<std::size_t>(ab::AB_NUMERO.fine() - ab::AB_ANNO.offset));
        // Bases with PA, PC and M2 are recovered in these tests, those with XX are not. Two blanks
        // mark the payslips that start the recovery.
        pds::setTesto(d.data(), ab::AB_CATEGORIA, codice);
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/abuste", d), 0);
        return b;
    }
    // The filed items as "code month/year base amount;".
    static std::string voci() {
        namespace rv = pds::tele_rv_voce;
        // The order of the archive becomes part of the expected text, so a change in the order of
        // posting shows up as a difference.
        std::string esito;
        for (const std::string& r : tutti("/usr/lav/0001/tele_rv"))
            esito += std::string(pds::testo(r.data(), rv::RVV_CODICE)) + " " +
                     std::to_string(pds::intero(r.data(), rv::RVV_MESE_RIFERIMENTO)) + "/" +
                     std::to_string(pds::intero(r.data(), rv::RVV_ANNO_RIFERIMENTO)) + " " +
                     pds::dec(r.data(), rv::RVV_BASE_ACCUMULATA).testo(2) + " " +
                     pds::dec(r.data(), rv::RVV_IMPORTO).testo(2) + ";";
        return esito;
    }
    // The declaration passed here is the September one. A test for another month has to call the
    // recovery itself with its own declaration.
    void recupero(const std::string& par, const std::string& b) {
        sbRecuperoM026AgoOtt2022(par.data(), azienda.data(), dipendente.data(), b.data(),
                                 nuovo.data(), mtele.data(), "M026");
    }

    kal::testing::RadiceTemporanea radice{true};
    kal::testing::PromptScriptato prompt;
    std::string mtele = recordTele("mtele", "DC", 2022, 9, POSIZIONE, LAVORATORE);
    std::string azienda = std::string(2048, ' ');
    std::string nuovo = std::string(2048, '\0');
    std::string dipendente;
};

// The class is looked up by the number in the employee record: d changes from case to case, while
// the payslip stays that of employee 12.
TEST_F(RecuperoM026, AliquotaDallaClasseDelFondo) {
    const std::string b = busta(12, 9, 'B', "0", "  ");
    struct Caso {
        int classe;
        const char* aliquota;
    };
    // Neighbouring classes share a rate, 1 with 2, 4 with 5 and 6 with 7, while 3 stands alone.
    // Class 10 gives no rate, which nullptr stands for.
    const Caso casi[] = {{1, "1.70"}, {2, "1.70"}, {3, "2.00"}, {4, "4.70"},
                         {5, "4.70"}, {6, "3.30"}, {7, "3.30"}, {10, nullptr}};
    int numero = 20;
    for (const Caso& c : casi) {
        std::string d = dipendente;
        // The copy gets a number of its own, from 20 to 27, so that the class records of the cases
        // do not collide in the archive.
        core::salvaInt16(d.data() + 2, static_cast<int16_t>(numero));
        // The increment must come after the number has been written into d, so that both records
        // carry the same one.
        classeFondo(numero++, c.classe);
        char aliquota[7];
        EXPECT_EQ(fnAliquotaDaTipoDipc(d.data(), b.data(), nuovo.data(), aliquota),
                  c.aliquota != nullptr ? 1 : 0)
            << c.classe;
        // The buffer is uninitialised, so it may be read only when the function has reported a
        // rate.
        if (c.aliquota != nullptr) {
            EXPECT_EQ(Dec::carica(aliquota, 7), *Dec::daTesto(c.aliquota)) << c.classe;
        }
    }
    // Class 8 (and no collaborator data) look at the payslip's qualification, which it lacks.
    std::string d = dipendente;
    core::salvaInt16(d.data() + 2, 40);
    classeFondo(40, 8);
    char aliquota[7];
    EXPECT_EQ(fnAliquotaDaTipoDipc(d.data(), b.data(), nuovo.data(), aliquota), 0);
}

// January: 1000.40 is filed as 1000.00, without the cents, and 2.00 per cent of it is 20.00.
// March: 800.00 + 200.00 of record 13 make 1000.00 and again 20.00, although only record 12 has a
// class; its rate serves the person's other record too.
TEST_F(RecuperoM026, LeBasiDeiMesiDiOgniRapportoDellaPersona) {
    classeFondo(12, 3);
    anagrafica(13, LAVORATORE);
    anagrafica(14, ALTRA_PERSONA);
    busta(12, 1, 'B', "1000.40", "PA");
    busta(12, 2, 'B', "500.00", "XX");  // neither the class nor the code
    busta(12, 7, 'B', "900.00", "PA");  // after June
    busta(13, 3, 'B', "800.00", "PC");
    busta(13, 3, 'A', "200.00", "M2");
    busta(14, 1, 'B', "700.00", "PA");  // another person
    const std::string settembre = busta(12, 9, 'B', "0", "  ");
    recupero(parametri(2022, 9), settembre);
    EXPECT_EQ(voci(), "M026 1/2022 1000.00 20.00;M026 3/2022 1000.00 20.00;");
}

// The order of the steps matters. The refusals come first, while the archive is still empty, then
// the accepted September call, and October last because it depends on what September filed.
TEST_F(RecuperoM026, FuoriPeriodoGiaDichiaratoOBustaNonPrincipale) {
    classeFondo(12, 3);
    // Gives the recovery something to post, so that an empty result can come only from a gate.
    busta(12, 1, 'B', "1000.00", "PA");
    const std::string luglio = busta(12, 7, 'B', "0", "  ");
    recupero(parametri(2022, 7), luglio);
    EXPECT_EQ(voci(), "") << "July is not a month of this recovery";
    // September has no base payslip at this point, so the number 1 is what excludes it.
    const std::string numeroUno = busta(12, 9, 'A', "0", "  ", 1);
    recupero(parametri(2022, 9), numeroUno);
    EXPECT_EQ(voci(), "") << "an additional payslip numbered 1 is not the main one";
    // An additional payslip numbered 0 in a month without a base payslip is the main one.
    const std::string aggiuntiva = busta(12, 9, 'A', "0", "  ");
    recupero(parametri(2022, 9), aggiuntiva);
    EXPECT_EQ(voci(), "M026 1/2022 1000.00 20.00;");
    // Declared in September: October posts nothing more.
    const std::string ottobre = busta(12, 10, 'B', "0", "  ");
    // A snapshot of the September items; October must leave it exactly as it is.
    const std::string riconciliato = voci();
    const std::string dichiarazioneOttobre =
        recordTele("mtele", "DC", 2022, 10, POSIZIONE, LAVORATORE);
    // Called directly, because the wrapper would pass the September declaration.
    sbRecuperoM026AgoOtt2022(parametri(2022, 10).data(), azienda.data(), dipendente.data(),
                             ottobre.data(), nuovo.data(), dichiarazioneOttobre.data(), "M026");
    EXPECT_EQ(voci(), riconciliato);
}

// The posting function writes back to the caller's second amount: 5.00 goes in and zero comes out
// once the item is filed. A caller posting several items with the same buffer therefore hands the
// amount over once.
TEST_F(RecuperoM026, IlSecondoImportoSoloConLaPrimaVoce) {
    const std::string par = parametri(2022, 9);
    std::string secondo = dec7("5.00");
    // The base and the amount are filed as given: 6.30 is not worked out from 1000 here. The
    // temporary buffers live until the call has returned.
    EXPECT_EQ(fnPostaVoceRecupero(par.data(), mtele.data(), secondo.data(), "L027", 2022, 1,
                                  dec7("1000").data(), dec7("6.30").data()),
              1);
    EXPECT_TRUE(Dec::carica(secondo.data(), 7).zero()) << "carried by the first item only";
    EXPECT_EQ(voci(), "L027 1/2022 1000.00 6.30;");
}

}  // namespace
}  // namespace kal::filing
