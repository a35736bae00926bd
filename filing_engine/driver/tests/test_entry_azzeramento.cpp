// The reset of a computed period over the selected companies: the atele records each run letter
// deletes, its own sections' and the other declarants'.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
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

class Azzeramento : public ::testing::Test {
  protected:
    Azzeramento() {
        for (const char* cartella : {"/usr/lav/base", "/usr/base", "/usr/lav/0001"})
            radice.cartellaDati(cartella);
        prova::aggiungiAzienda(1, "ALFA", "SRL");
        kal::testing::creaArchivio("atele", "/usr/lav/base/atele");
        prova::creaArchiviAzienda(1);
        std::ofstream(lista) << "1\n";
    }
    // A computed atele record of the company for the month and category, at the position named
    // after the category unless told, with its UniEmens mark.
    void atele(int mese, char categoria, std::string posizione = "", char emens = 'S',
               int ditta = 1) {
        if (posizione.empty()) posizione.assign(1, categoria);
        kal::testing::aggiungiRecord("/usr/lav/base/atele",
                                     kal::testing::CostruttoreRecord("atele")
                                         .testo("AT_TIPO", "A")
                                         .intero("AT_ANNO", 2024)
                                         .intero("AT_MESE", mese)
                                         .intero("AT_DITTA", ditta)
                                         .testo("AT_POSIZIONE", posizione)
                                         .testo("AT_CATEGORIA", std::string(1, categoria))
                                         .testo("AT_EMENS", std::string(1, emens))
                                         .dati());
    }
    // The positions of the atele records left, in key order, one space apart.
    std::string posizioniRimaste() {
        std::string p;
        for (const auto& r : prova::tutti("/usr/lav/base/atele")) {
            std::string posizione(pds::testo(r.data(), pds::atele::AT_POSIZIONE));
            posizione.erase(posizione.find_last_not_of(' ') + 1);
            p += (p.empty() ? "" : " ") + posizione;
        }
        return p;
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
        std::string rimaste;  // positions of the atele records left
    } casi[] = {
        // The payees' deletion takes their records whatever their UniEmens mark, for "P" alone;
        // with "T" the payees' records go with the final clean-up, which leaves the unmarked one.
        {'P', "E I M P S X I4"},
        {'D', "C CN E I M S X I4"},
        {'C', "C CN E I M P X I4"},
        // The other declarants' deletions run over the months of the run, March to April.
        {'I', "C CN E M P S X"},
        {'E', "C CN I M P S X I4"},
        {'M', "C CN E I P S X I4"},
        {'T', "CN"},
    };
    for (const Caso& c : casi) {
        kal::testing::creaArchivio("atele", "/usr/lav/base/atele");
        for (char categoria : {'C', 'I', 'E', 'M', 'P', 'S', 'X'})
            atele(3, categoria);
        atele(3, 'C', "CN", 'N');
        atele(4, 'I', "I4");
        std::string par = prova::parametri(2024, 3, c.lettera, 4);
        pds::setIntero(par.data(), pds::parametri::PAR_AZIENDA, 0);
        sbAzzeramentoMensilizzazione(par.data(), 1, lista.c_str(), 0);
        EXPECT_EQ(posizioniRimaste(), c.rimaste) << c.lettera;
        EXPECT_EQ(aziendaParametri(par.data()), 1);
    }
}

TEST_F(Azzeramento, DittaSenzaAnagraficaSaltata) {
    std::ofstream(lista) << "2\n";
    for (char categoria : {'C', 'I', 'P', 'S'})
        atele(3, categoria, "", 'S', 2);
    prompt.atteso(base::GenereMessaggio::Errore, "Azienda <2> non presente");
    std::string par = prova::parametri(2024, 3, 'T');
    sbAzzeramentoMensilizzazione(par.data(), 1, lista.c_str(), 0);
    EXPECT_EQ(posizioniRimaste(), "C I P S");
}

}  // namespace
}  // namespace kal::filing
