// The sample installation's code tables answer the declarations editor's look-up lists and
// checks: each list shows its title and rows, and the chosen row's code is what the input gets.

#include <gtest/gtest.h>

#include <string>

#include "filing_desk/core/tabelle_codici.hpp"
#include "filing_desk/core/viste_codici.hpp"
#include "testing/lista_scriptata.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "tools/dati_esempio/tabelle_codici_esempio.hpp"

namespace {

using namespace kal;

TEST(TabelleCodiciEsempio, LeListeDelleDenunceRispondonoDalleTabelle) {
    kal::testing::RadiceTemporanea radice;
    kal::testing::PromptScriptato prompt;
    ASSERT_EQ(strumenti::scriviTabelleCodici(), 0);
    kal::testing::ListaScriptata lista;
    struct Caso {
        const char* vista;
        const char* scelta;
        const char* titolo;
        const char* codice;
    };
    const Caso casi[] = {
        {"unitcov1", "ROMA", "Comuni", "H501"},
        {"unitcov1", "FIUMICINO", "Comuni", "M297"},
        {"Unitesv2", "FRANCIA", "Paesi esteri", "Z110"},
        {"lavcodv1", "011", "Codici contratto", "011 "},
        {"lavcodv3", "C011", "Codici contratto", "C011"},
        {"lavcnlv1", "H011", "Contratti CNEL", "H011"},
        {"lavclav1", "ITALIANA", "Cittadinanza", "000"},
        {"lavclav8", "Contabili", "Qualifica professionale", "3.3.1.2.1   "},
        {"unitquv1", "Impiegato", "Qualifica1", "2"},
        {"unitquv2", "Part-time orizzontale", "Qualifica2", "P"},
        {"unitquv3", "Tempo indeterminato", "Qualifica3", "I"},
        {"unicldv1", "00", "Tipo contribuzione", "00"},
        {"lavtipv1", "ST", "Tipo lavoratore", "ST"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.vista);
        lista.scegli = c.scelta;
        std::string codice;
        EXPECT_EQ(desk::fnScegliCodiceTabella(c.vista, codice), 0);
        EXPECT_EQ(lista.titolo, c.titolo);
        EXPECT_EQ(codice, c.codice);
        EXPECT_FALSE(lista.righe.empty());
    }
    // The checks of the worker's inputs find the sample's own codes.
    std::string roma = "H501";
    EXPECT_TRUE(desk::fnEsisteCodiceComune(roma));
    EXPECT_TRUE(desk::fnEsisteCodiceCtclacp("4.1.1.1.0"));
    EXPECT_TRUE(desk::fnEsisteQualifica("B", "F"));
    EXPECT_TRUE(desk::fnEsisteCodiceTabcld("00"));
    EXPECT_TRUE(desk::fnEsisteCodiceTipol("SE"));
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
