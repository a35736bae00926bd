// The reset of a computed period over the selected companies, with the other declarants' atele
// deletions recorded.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/declarants/cancellazioni_atele_dichiaranti.hpp"
#include "filing_engine/driver/azzeramento.hpp"
#include "filing_engine/driver/tests/test_driver_archivi.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

std::vector<std::string> chiamate;

template <char Sezione>
int registra(const char* parametri, int modo) {
    chiamate.push_back(std::string(1, Sezione) + std::to_string(modo) + ":" +
                       std::to_string(aziendaParametri(parametri)));
    return 0;
}

const CancellazioniAteleDichiaranti registrate{&registra<'P'>, &registra<'I'>, &registra<'E'>,
                                               &registra<'M'>};

class Azzeramento : public ::testing::Test {
  protected:
    Azzeramento() {
        chiamate.clear();
        for (const char* cartella : {"/usr/lav/base", "/usr/base", "/usr/lav/0001"})
            radice.cartellaDati(cartella);
        prova::aggiungiAzienda(1, "ALFA", "SRL");
        kal::testing::creaArchivio("atele", "/usr/lav/base/atele");
        prova::creaArchiviAzienda(1);
        std::ofstream(lista) << "1\n";
    }
    // A computed atele record of the company for the month and category.
    void atele(int mese, char categoria) {
        kal::testing::aggiungiRecord("/usr/lav/base/atele",
                                     kal::testing::CostruttoreRecord("atele")
                                         .testo("AT_TIPO", "A")
                                         .intero("AT_ANNO", 2024)
                                         .intero("AT_MESE", mese)
                                         .intero("AT_DITTA", 1)
                                         .testo("AT_POSIZIONE", std::string(1, categoria))
                                         .testo("AT_CATEGORIA", std::string(1, categoria))
                                         .testo("AT_EMENS", "S")
                                         .dati());
    }
    std::string categorieRimaste() {
        std::string c;
        for (const auto& r : prova::tutti("/usr/lav/base/atele"))
            c += *pds::posto(r.data(), pds::atele::AT_CATEGORIA);
        return c;
    }
    kal::testing::RadiceTemporanea radice{true};
    kal::testing::PromptScriptato prompt;
    const std::string lista = radice.home() + "/ditte.sel";
};

TEST(SezioniAzzeramento, DallaLettera) {
    struct Caso {
        char lettera;
        bool valida;
        int prima, ultima;
    } casi[] = {{'D', true, 1, 1}, {'C', true, 2, 2},  {'P', true, 3, 3},
                {'I', true, 4, 4}, {'E', true, 5, 5},  {'M', true, 6, 6},
                {'T', true, 1, 6}, {'X', false, 0, 0}, {'\0', false, 0, 0}};
    for (const Caso& c : casi) {
        int prima = 0, ultima = 0;
        EXPECT_EQ(sezioniAzzeramento(c.lettera, prima, ultima), c.valida) << c.lettera;
        if (c.valida) {
            EXPECT_EQ(std::pair(prima, ultima), std::pair(c.prima, c.ultima)) << c.lettera;
        }
    }
}

TEST_F(Azzeramento, CancellazioniPerLettera) {
    struct Caso {
        char lettera;
        std::vector<std::string> chiamate;
        std::string rimaste;  // categories of the atele records left, of 'P', 'S', 'X'
    } casi[] = {
        // The payees' deletion runs in mode 1 for "P" alone; with "T" their records go with the
        // final clean-up.
        {'P', {"P1:1"}, "PSX"},
        {'D', {}, "SX"},
        {'C', {}, "PX"},
        {'I', {"I1:1"}, "PSX"},
        {'T', {"I1:1", "E1:1", "M1:1"}, ""},
    };
    for (const Caso& c : casi) {
        kal::testing::creaArchivio("atele", "/usr/lav/base/atele");
        for (char categoria : {'P', 'S', 'X'})
            atele(3, categoria);
        chiamate.clear();
        std::string par = prova::parametri(2024, 3, c.lettera);
        pds::setIntero(par.data(), pds::parametri::PAR_AZIENDA, 0);
        sbAzzeramentoMensilizzazione(par.data(), 1, lista.c_str(), 0, registrate);
        EXPECT_EQ(chiamate, c.chiamate) << c.lettera;
        EXPECT_EQ(categorieRimaste(), c.rimaste) << c.lettera;
        EXPECT_EQ(aziendaParametri(par.data()), 1);
    }
}

TEST_F(Azzeramento, DittaSenzaAnagraficaSaltata) {
    std::ofstream(lista) << "2\n";
    prompt.atteso(base::GenereMessaggio::Errore, "Azienda <2> non presente");
    std::string par = prova::parametri(2024, 3, 'T');
    sbAzzeramentoMensilizzazione(par.data(), 1, lista.c_str(), 0, registrate);
    EXPECT_TRUE(chiamate.empty());
}

TEST_F(Azzeramento, CancellazioniDegliAltriDichiaranti) {
    const CancellazioniAteleDichiaranti cancellazioni{
        &fnCancellaRecordAtele, &fnCancellaRecordAteleDma, &fnCancellaAteleEnpals,
        &fnCancellaRecordAteleDmag};
    struct Caso {
        char lettera;
        std::string rimaste;  // in position order, which follows the category here
    } casi[] = {{'P', "EIMP"}, {'I', "CEMP"}, {'E', "CIMP"}, {'M', "CEIP"}};
    for (const Caso& c : casi) {
        kal::testing::creaArchivio("atele", "/usr/lav/base/atele");
        for (char categoria : {'C', 'I', 'E', 'M', 'P'})
            atele(3, categoria);
        std::string par = prova::parametri(2024, 3, c.lettera);
        sbAzzeramentoMensilizzazione(par.data(), 1, lista.c_str(), 0, cancellazioni);
        EXPECT_EQ(categorieRimaste(), c.rimaste) << c.lettera;
    }
}

}  // namespace
}  // namespace kal::filing
