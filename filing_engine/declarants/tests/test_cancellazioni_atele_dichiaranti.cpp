// The deletion of the other declarant sections' company records of atele: category, months of the
// run or the month alone, company and position filter.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/declarants/cancellazioni_atele_dichiaranti.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/campi.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

// Gives each test its own temporary root with an atele archive, runs a deletion on it and works
// out which records are gone. SetUp writes a full grid of records and cancellati() walks the same
// grid, so their lists of values must stay equal: a value added only to SetUp is never looked for,
// one added only to cancellati() is reported as deleted. The base is spelled ::testing because
// plain testing names kal::testing inside this namespace.
class CancellazioniAteleDichiaranti : public ::testing::Test {
  protected:
    void SetUp() override {
        radice.cartellaDati("/usr/lav/base");
        kal::testing::creaArchivio("atele", "/usr/lav/base/atele");
        // The grid holds 4 months x 2 companies x 5 categories x 2 positions = 80 records. Months
        // 2 and 5 border the run's months 3 to 4, so a range one month too wide shows up as extra
        // keys.
        for (int mese : {2, 3, 4, 5})
            for (int azienda : {1, 2})
                for (const char* categoria : {"C", "I", "E", "M", "P"})
                    for (const char* posizione : {"AAAAAAAAAA", "BBBBBBBBBB"})
                        kal::testing::aggiungiRecord("/usr/lav/base/atele",
                                                     kal::testing::CostruttoreRecord("atele")
                                                         .testo("AT_TIPO", "A")
                                                         .intero("AT_ANNO", 2024)
                                                         .intero("AT_MESE", mese)
                                                         .intero("AT_DITTA", azienda)
                                                         .testo("AT_POSIZIONE", posizione)
                                                         .testo("AT_CATEGORIA", categoria)
                                                         .dati());
    }

    // The deleted records as "month company category position-letter", in key order.
    static std::vector<std::string> cancellati() {
        std::vector<std::string> presenti;
        for (const std::string& r : prova::tutti("/usr/lav/base/atele"))
            presenti.push_back(std::to_string(pds::intero(r.data(), pds::atele::AT_MESE)) +
                               std::to_string(pds::intero(r.data(), pds::atele::AT_DITTA)) +
                               std::string(pds::testo(r.data(), pds::atele::AT_CATEGORIA)) +
                               *pds::posto(r.data(), pds::atele::AT_POSIZIONE));
        std::vector<std::string> tutti, esito;
        // The nesting of these loops fixes the order of the result, with categories in the order
        // C, I, E, M, P; the expected lists are compared element by element and must follow it.
        for (int mese : {2, 3, 4, 5})
            for (int azienda : {1, 2})
                for (char categoria : {'C', 'I', 'E', 'M', 'P'})
                    for (char posizione : {'A', 'B'}) {
                        // Month and company have one digit each, so the key is unambiguous: month
                        // 3, company 1, category C, position AAAAAAAAAA gives 31CA.
                        const std::string k =
                            std::to_string(mese) + std::to_string(azienda) + categoria + posizione;
                        if (std::find(presenti.begin(), presenti.end(), k) == presenti.end())
                            esito.push_back(k);
                    }
        return esito;
    }

    testing::RadiceTemporanea radice{false};
};

TEST_F(CancellazioniAteleDichiaranti, CategoriaMesiEFiltro) {
    struct Caso {
        int (*cancella)(const char*, int);
        int modo;
        const char* filtro;
        // Must not be empty, since the failure message reads its first element.
        std::vector<std::string> attesi;
    };
    const Caso casi[] = {
        // The months 3 to 4 of the run, company 1 only.
        {&fnCancellaRecordAtele, 1, "", {"31CA", "31CB", "41CA", "41CB"}},
        {&fnCancellaRecordAteleDma, 2, "", {"31IA", "31IB"}},
        // The ex-ENPALS records keep nine characters of the position: the tenth is not compared.
        {&fnCancellaAteleEnpals, 1, "BBBBBBBBBX", {"31EB", "41EB"}},
        {&fnCancellaRecordAteleDmag, 2, "AAAAAAAAAA", {"31MA"}},
    };
    for (const Caso& c : casi) {
        // Fills the archive again for each case; otherwise the records deleted by the previous
        // case would still count as missing in cancellati().
        SetUp();
        const std::string p = prova::parametri(2024, 3, 'D', 4, c.filtro);
        EXPECT_EQ(c.cancella(p.data(), c.modo), 0);
        EXPECT_EQ(cancellati(), c.attesi) << c.attesi.front();
    }
}

TEST_F(CancellazioniAteleDichiaranti, AteleMancante) {
    // Removed after SetUp has created it, so that the open itself fails; the function then reports
    // the error and returns 1 instead of the 0 of a completed deletion.
    std::filesystem::remove(env::percorsoReale("/usr/lav/base/atele.dat"));
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/lav/base/atele");
    EXPECT_EQ(fnCancellaRecordAtele(prova::parametri(2024, 3).data(), 1), 1);
}

}  // namespace
}  // namespace kal::filing
