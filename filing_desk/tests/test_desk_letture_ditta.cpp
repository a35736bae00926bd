// Company readers of the desk: the selected company of the wizard's list, the sender-table record
// and the tax code from the unified company register.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "filing_desk/core/codice_fiscale_unica.hpp"
#include "filing_desk/core/ditta_paghe.hpp"
#include "filing_desk/core/tabelle_condivise.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/descriptors/base/unica.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/ced.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/shell/cls_client_application.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/ui/wizard_procedura.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::desk {
namespace {

using base::GenereMessaggio;

// Runs the company readers over small archives built in a temporary root, one root per test, so
// the absolute paths used here belong to that test alone. A test writes its records first, calls
// the reader, then compares the return value and the string the reader fills. A miss is checked as
// closely as a hit: the company and sender records keep their earlier content, while the tax code
// comes back as 16 blanks. Where a message matters, a scripted prompt stands in before the call
// and is examined after it.
TEST(LettureDitta, DittaSelezionataDelWizard) {
    testing::RadiceTemporanea radice;
    ASSERT_TRUE(prova::creaRegistroDitte({{5, "ROSSI"}}));
    ui::WizardProcedura wizard;
    wizard.FileAziende(2, "lavmenteA_Uni");
    // One company number per line: index 0 gives 5, index 1 gives 8, index 2 is past the end and
    // gives 0. The stream is a temporary, so the file is closed before the first read.
    std::ofstream(
        env::percorsoReale(shell::ClsClientApplication().CartellaWizard() + "/lavmenteA_Uni"))
        << "5\n8\n";
    testing::PromptScriptato prompt;  // the absent company 8 shows nothing
    EXPECT_EQ(fnLeggiDittaSelezionata(0, wizard), 5);
    EXPECT_EQ(fnLeggiDittaSelezionata(1, wizard), 8);
    EXPECT_EQ(fnLeggiDittaSelezionata(2, wizard), 0);
    EXPECT_TRUE(prompt.mostrati().empty());
}

TEST(LettureDitta, RecordDellaTabellaMittenti) {
    testing::RadiceTemporanea radice;
    testing::creaArchivio("ced", "/usr/lav/base/ced");
    std::string ced(static_cast<std::size_t>(pds::ced::tracciato.lunghezza), ' ');
    pds::setTesto(ced.data(), pds::ced::CED_TIPO, "ced ");
    // Year and month are part of what identifies the record and must be real zeros: left blank,
    // the two bytes 0x20 0x20 would read as 8224.
    pds::setIntero(ced.data(), pds::ced::CED_ANNO, 0);
    pds::setIntero(ced.data(), pds::ced::CED_MESE, 0);
    pds::setIntero(ced.data(), pds::ced::CED_CODICE_MITTENTE, 3);
    pds::setTesto(ced.data(), pds::ced::CDRAG, "STUDIO");
    ASSERT_EQ(testing::aggiungiRecord("/usr/lav/base/ced", ced), 0);
    std::string record;
    ASSERT_TRUE(fnLeggiRecordCed(record, 3));
    // pds::testo gets a bare pointer without a length, so the size must be checked first.
    ASSERT_GE(record.size(), static_cast<std::size_t>(pds::ced::CDRAG.fine()));
    EXPECT_EQ(pds::testo(record.data(), pds::ced::CDRAG).substr(0, 6), "STUDIO");
    record = "prima";
    EXPECT_FALSE(fnLeggiRecordCed(record, 4));
    EXPECT_EQ(record, "prima");
}

TEST(LettureDitta, CodiceFiscaleDaUnica) {
    testing::RadiceTemporanea radice;
    std::filesystem::create_directories(env::percorsoReale("/usr/base"));
    {
        // The block ends the archive object before records are appended through the path.
        toolbox::AISArchivio unica;
        // Each part is offset, kind, length: a text byte at 0, then a 2-byte integer at 1.
        unica.DefinisciChiave(false, {{0, 0, 1}, {1, 1, 2}});
        ASSERT_TRUE(unica.Costruisci("/usr/base/unica", 2048, true));
    }
    // Both tax codes are in every record, so only the flag decides: a blank yields 01234567890
    // padded to 16, an X yields the alternate code.
    const auto azienda = [](int codice, char segno) {
        std::string r(pds::unica::tracciato.lunghezza, ' ');
        pds::setTesto(r.data(), pds::unica::AUTR, "A");
        pds::setIntero(r.data(), pds::unica::AUCODNO, codice);
        pds::setTesto(r.data(), pds::unica::AUCODFI, "01234567890");
        pds::setTesto(r.data(), pds::unica::AUCODFIALT, "RSSMRA80A01H501U");
        pds::setTesto(r.data(), pds::unica::AUFLAGCFALT, std::string(1, segno));
        return r;
    };
    ASSERT_EQ(testing::aggiungiRecord("/usr/base/unica", azienda(5, ' ')), 0);
    ASSERT_EQ(testing::aggiungiRecord("/usr/base/unica", azienda(6, 'X')), 0);
    const auto chiave = [](int codice) {
        // Zero bytes fill everything outside the key, so a tax code can come only from the record
        // read.
        std::string k(pds::unica::AUFLAGCFALT.fine(), '\0');
        pds::setTesto(k.data(), pds::unica::AUTR, "A");
        pds::setIntero(k.data(), pds::unica::AUCODNO, codice);
        return k;
    };
    struct Caso {
        std::string buffer;
        int32_t modo;
        const char* codice;
        bool letto;
    };
    const Caso casi[] = {
        {chiave(5), CF_UNICA_LEGGI, "01234567890     ", true},
        {chiave(6), CF_UNICA_LEGGI, "RSSMRA80A01H501U", true},
        {azienda(6, 'X'), CF_UNICA_DAL_RECORD, "RSSMRA80A01H501U", false},
        {chiave(5), 7, "                ", false},
    };
    for (const Caso& c : casi) {
        std::string buffer = c.buffer;
        // The leading "x" would survive if the reader appended instead of replacing.
        std::string codice = "x";
        sbCodiceFiscaleDaUnica(buffer, codice, c.modo);
        EXPECT_EQ(codice, c.codice) << c.modo;
        if (c.letto) {
            // Offset 3 is just past the key. For company 6 the buffer shows the main code here
            // although the alternate one was returned.
            EXPECT_EQ(buffer.substr(3, 11), "01234567890") << "the record replaces the key";
        }
    }
    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Errore, "> in lettura archivio <unica>.");
    std::string buffer = chiave(9);
    std::string codice;
    sbCodiceFiscaleDaUnica(buffer, codice, CF_UNICA_LEGGI);
    EXPECT_EQ(codice, std::string(16, ' '));
    EXPECT_EQ(buffer, chiave(9)) << "the key is kept";
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(prompt.mostrati().at(0).titolo, "Attenzione!!");
}

TEST(LettureDitta, DittaDellePaghe) {
    testing::RadiceTemporanea radice;
    testing::creaArchivio("ditte", "/usr/pag/base/ditte");
    const std::string ditta = testing::CostruttoreRecord("ditte")
                                  .testo("DT_TIPO", "A")
                                  .intero("DT_DITTA", 12)
                                  .testo("DT_RAGIONE_SOCIALE", "ROSSI COSTRUZIONI")
                                  .dati();
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/ditte", ditta), 0);

    std::string record = "prima";
    ASSERT_EQ(fnLeggiDittaPaghe(12, record), 0);
    ASSERT_EQ(record.size(), 2048u);
    EXPECT_EQ(record.substr(0, ditta.size()), ditta);
    // Searching from the end of the company record also holds if that record already fills 2048
    // bytes: npos comes back either way.
    EXPECT_EQ(record.find_first_not_of(' ', ditta.size()), std::string::npos)
        << "blanks past the company record";
    // The string still holds company 12 from the read above, which makes an overwrite by the
    // failed read visible.
    EXPECT_NE(fnLeggiDittaPaghe(13, record), 0);
    EXPECT_EQ(record.substr(0, ditta.size()), ditta) << "an absent company leaves the record";
}

}  // namespace
}  // namespace kal::desk
