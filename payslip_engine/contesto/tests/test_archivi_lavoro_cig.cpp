// The CIG-event work archive: kinds of the CIG items and their descriptions, progressives by
// kind, the open message that names its source line, and the fields outside the record.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/ev_cig_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace eb = ev_cig_busta;
namespace ebs = pds::evcigbs;
namespace ebe = pds::evcigbs_esteso;
using base::GenereMessaggio;

TEST(CausaliCig, TipoDellaPersonalizzazione) {
    struct Caso {
        const char* codice;
        int tipo;
    };
    // Five characters decide the kind and a sixth does not matter: "CIGST1" gives 2 and "ASSCIX"
    // gives 99. The prefix "CIG" alone is not enough, so "CIGXX" gives 0, and an empty code is
    // accepted and gives 0 as well.
    const Caso casi[] = {
        {"CIGOR ", 1}, {"CIGST1", 2}, {"CIGOS", 3},  {"CIGSS", 4},   {"CIGDE", 5},
        {"CIGFI", 6},  {"CGSFI", 7},  {"CGDFI", 8},  {"ASSCIX", 99}, {"CIG   ", 0},
        {"CIGXX", 0},  {"MALATT", 0}, {"ASSEGN", 0}, {"", 0},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(fnTipoCausaleCIG(c.codice), c.tipo) << c.codice;
        // The yes/no answer must agree with the kind for each code: 1 for a kind other than 0, 99
        // included.
        EXPECT_EQ(fnIsCausaleCIG(c.codice), c.tipo != 0 ? 1 : 0) << c.codice;
    }
}

TEST(CausaliCig, DescrizioneDellaTipologia) {
    struct Caso {
        int tipo;
        int lunghezza;
        const char* atteso;
    };
    // Taking 99 off gives the kind: 104 is 5, "In deroga", and 100 is 1, "Ordinaria". Kinds 6 and
    // 7 have no "non anticip." form, so 105 and 106 give the plain figurative text. A width of 10
    // cuts the text of kind 7 to "Straordina", and the unknown kinds 11 and 0 give blanks.
    const Caso casi[] = {
        {1, 30, "Ordinaria"},
        // Above 99: the kind plus the 99 of a payment the employer does not advance.
        {104, 30, "In deroga non anticip."},
        {100, 30, "Ordinaria non anticip."},
        {106, 30, "Straordinaria figurativa"},
        {105, 30, "Ordinaria figurativa"},
        {7, 10, "Straordina"},
        {13, 30, "Assegno solidarieta'"},
        {11, 30, ""},
        {0, 30, ""},
    };
    for (const Caso& c : casi) {
        // The field is longer than any width asked and filled with '#', so a byte written past the
        // width, a string terminator included, shows up.
        std::string campo(40, '#');
        sbDescrizioneTipologiaCig(c.tipo, campo.data(), c.lunghezza);
        std::string atteso(c.atteso);
        // The routine pads with blanks up to the width, so the expected text is padded in the same
        // way.
        atteso.resize(c.lunghezza, ' ');
        EXPECT_EQ(campo.substr(0, c.lunghezza), atteso) << c.tipo;
        EXPECT_EQ(campo.substr(c.lunghezza), std::string(40 - c.lunghezza, '#'));
    }
    // A width of 0 must leave the field untouched.
    std::string campo(4, '#');
    sbDescrizioneTipologiaCig(1, campo.data(), 0);
    EXPECT_EQ(campo, "####");
}

class ArchivioCig : public ::testing::Test {
  protected:
    void SetUp() override {
        radice_.cartellaDati("/usr/pag/0001");
        ASSERT_GT(fnPathArchivioEvCigBs(1, percorso_), 0);
        ASSERT_EQ(fnCreaArchivioEvCigBs(percorso_), 1);
        // Only the key fields are set on a blank image. evento() copies this key into each record,
        // so the records of a test all belong to this payslip.
        busta_.assign(3000, ' ');
        pds::setIntero(busta_.data(), pds::buste::BU_ANNO, 2024);
        pds::setIntero(busta_.data(), pds::buste::BU_DIPENDENTE, 5);
        pds::setIntero(busta_.data(), pds::buste::BU_MESE, 3);
        *pds::posto(busta_.data(), pds::buste::BU_GENERE) = 'B';
        pds::setIntero(busta_.data(), pds::buste::BU_NUMERO, 0);
    }
    std::vector<char> evento(int tipo, int progressivo, int numero = 0, int anticipo = 0,
                             int causale = 0) {
        // The buffer has the extended length because fnCampiFuoriFillerEvCigBs fills fields that
        // lie outside the archive record. The state written below starts as 'N', which confirming
        // a record turns into 'S'.
        std::vector<char> r(eb::LUNGHEZZA_ESTESA, ' ');
        sbChiaveBusta(busta_.data(), r.data());
        pds::setIntero(r.data(), ebs::EB_TIPO_CIG, tipo);
        pds::setIntero(r.data(), ebs::EB_PROGRESSIVO, progressivo);
        pds::setIntero(r.data(), ebs::EB_EVENTO, numero);
        pds::setIntero(r.data(), ebs::EB_ANTICIPO, anticipo);
        pds::setIntero(r.data(), ebs::EB_CAUSALE, causale);
        *pds::posto(r.data(), ebs::EB_STATO) = 'N';
        return r;
    }

    testing::RadiceTemporanea radice_{true};
    char percorso_[LUNGHEZZA_PERCORSO];
    std::string busta_;
};

TEST_F(ArchivioCig, ProgressivoPerTipoDiCig) {
    for (auto [tipo, progressivo] : {std::pair{1, 1}, std::pair{1, 2}, std::pair{2, 5}}) {
        ASSERT_EQ(fnScriviRecordEvCigBs(percorso_, evento(tipo, progressivo).data()), 0);
    }
    // The next progressive is the highest of the kind plus one, not a count: kind 2 holds only
    // progressive 5 and gives 6. A kind without records starts from 1.
    EXPECT_EQ(fnProssimoNumeroEvCigBs(percorso_, busta_.data(), 1), 3);
    EXPECT_EQ(fnProssimoNumeroEvCigBs(percorso_, busta_.data(), 2), 6);
    EXPECT_EQ(fnProssimoNumeroEvCigBs(percorso_, busta_.data(), 3), 1);
    EXPECT_EQ(fnCancellaRecordEvCigBsBusta(percorso_, busta_.data(), 0), 0);
    EXPECT_EQ(fnCancellaRecordEvCigBsBusta(percorso_, busta_.data(), 1), 0);
    // With its records deleted, kind 1 starts again from 1.
    EXPECT_EQ(fnProssimoNumeroEvCigBs(percorso_, busta_.data(), 1), 1);
    EXPECT_EQ(fnEliminaTuttiEvCigBsBusta(percorso_, busta_.data()), 0);
}

TEST_F(ArchivioCig, IlMessaggioDiAperturaNominaLaRigaDelSorgente) {
    struct Caso {
        const char* impostazione;
        const char* file;
        const char* coda;  // expected end of the message
    };
    // The source line is added only when the setting is exactly "KAL"; "kal" and an empty value
    // leave it out. The folder is cut from the file name, so "C:\sorgenti\evcigbs.c" shows as
    // "evcigbs.c".
    const Caso casi[] = {
        {"KAL", "C:\\sorgenti\\evcigbs.c",
         "archivio: /usr/pag/0009/evcigbs\n(Sorgente: evcigbs.c Linea: 42)"},
        {"KAL", "evcigbs.c", "\n(Sorgente: evcigbs.c Linea: 42)"},
        {"", "C:\\sorgenti\\evcigbs.c", "archivio: /usr/pag/0009/evcigbs"},
        {"kal", "evcigbs.c", "archivio: /usr/pag/0009/evcigbs"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.impostazione);
        env::impostaImpostazione("KAL", c.impostazione);
        // A new scripted prompt for each case keeps the count of messages shown at the one from
        // this opening.
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Errore, "in apertura [r] archivio: /usr/pag/0009/evcigbs");
        // The fixture creates no folder 0009, so the opening fails and the message has to appear.
        EXPECT_LT(fnApriArchivioConSorgente("/usr/pag/0009/evcigbs", 'r', 'm', c.file, 42), 0);
        ASSERT_EQ(prompt.mostrati().size(), 1u);
        const std::string& testo = prompt.mostrati()[0].testo;
        const std::string coda(c.coda);
        // Without this check a text shorter than the tail would wrap the unsigned subtraction
        // below, and substr would throw.
        ASSERT_GE(testo.size(), coda.size());
        // Comparing the end of the text, not just a part of it, proves that nothing follows the
        // path when the source line is left out.
        EXPECT_EQ(testo.substr(testo.size() - coda.size()), coda);
    }
    // The archive operations name their own source file.
    env::impostaImpostazione("KAL", "KAL");
    testing::PromptScriptato prompt;
    // The expected text stops before the line number, which moves with edits to the source file.
    // The failed opening comes back as -1, which cannot be mistaken for a progressive.
    prompt.atteso(GenereMessaggio::Errore, "(Sorgente: ev_cig_busta.cpp Linea: ");
    EXPECT_EQ(fnProssimoNumeroEvCigBs("/usr/pag/0009/evcigbs", busta_.data(), 1), -1);
}

TEST_F(ArchivioCig, CampiFuoriDalRecord) {
    radice_.cartellaDati("/usr/pag/0001");
    const std::string evcig = "/usr/pag/0001/evcig";
    // Kind 2 with an advance value of 99 selects the "non anticip." wording, here in its short
    // form of exactly 21 characters.
    std::vector<char> r = evento(2, 1, 7, 99);
    // Without the company's CIG events only the description is filled.
    EXPECT_EQ(fnCampiFuoriFillerEvCigBs(1, 5, r.data()), -1);
    EXPECT_EQ(std::string(pds::posto(r.data(), ebe::EBE_DESCRIZIONE), 21), "Straord. non anticip.");

    char modello[LUNGHEZZA_PERCORSO];
    std::snprintf(modello, sizeof modello, "%s", evcig.c_str());
    ASSERT_EQ(fnCreaArchivioLavoro(modello, "evcig"), 1);
    int fd = isam::isamoo(evcig.c_str(), 'u', 'a');
    ASSERT_GE(fd, 0);
    std::vector<char> e(2048, ' ');
    // Year, month, employee and event must match the key of busta_ and the event 7 of r, or the
    // lookup below would find no authorisation to copy.
    pds::setIntero(e.data(), pds::evcig::EC_ANNO, 2024);
    pds::setIntero(e.data(), pds::evcig::EC_MESE, 3);
    pds::setIntero(e.data(), pds::evcig::EC_CHIAVE_DIPENDENTE, 5);
    pds::setIntero(e.data(), pds::evcig::EC_EVENTO, 7);
    pds::setTesto(e.data(), pds::evcig::EC_AUTORIZZAZIONE, "AUT-2024-000123 ");
    ASSERT_EQ(isam::isamwa(fd, e.data()), 0);
    isam::isamcl(fd);

    EXPECT_EQ(fnCampiFuoriFillerEvCigBs(1, 5, r.data()), 0);
    EXPECT_EQ(std::string(pds::posto(r.data(), ebe::EBE_AUTORIZZAZIONE), 16), "AUT-2024-000123 ");

    // Another maintenance holds the archive: told, and the authorisation stays as it was.
    std::vector<char> altro = evento(1, 2, 7, 0);
    pds::setTesto(altro.data(), ebe::EBE_AUTORIZZAZIONE, "invariata       ");
    // This handle stays open during the call below, so the routine meets an archive that is
    // already held exclusively.
    const int esclusivo = isam::isamoo(evcig.c_str(), 'u', 'x');
    ASSERT_GE(esclusivo, 0);
    {
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Avviso,
                      "Un'altra manutenzione utilizza in maniera esclusiva l'archivio "
                      "/usr/pag/0001/evcig.\nNon \xe8 stato possibile caricare l'evento 7 di CIG "
                      "ordinaria.");
        // A held archive gives the warning and 0, unlike the missing archive above, which gives
        // -1. The record's kind 1 supplies the "ordinaria" of the message.
        EXPECT_EQ(fnCampiFuoriFillerEvCigBs(1, 5, altro.data()), 0);
    }
    isam::isamcl(esclusivo);
    EXPECT_EQ(std::string(pds::posto(altro.data(), ebe::EBE_AUTORIZZAZIONE), 16),
              "invariata       ");
}

TEST_F(ArchivioCig, LetturePerCausaleEdEvento) {
    // Event 8 is written first and with the lower progressive, so the read by pay item that finds
    // 7 goes by event number, not by progressive or order of writing.
    ASSERT_EQ(fnScriviRecordEvCigBs(percorso_, evento(1, 1, 8, 0, 300).data()), 0);
    ASSERT_EQ(fnScriviRecordEvCigBs(percorso_, evento(1, 2, 7, 0, 300).data()), 0);
    ASSERT_EQ(fnScriviRecordEvCigBs(percorso_, evento(2, 1, 9, 0, 400).data()), 0);
    char r[eb::LUNGHEZZA];
    ASSERT_EQ(fnLeggiRecordEvCigBs(percorso_, busta_.data(), 300, r), 1);
    EXPECT_EQ(pds::intero(r, ebs::EB_EVENTO), 7) << "first event of the pay item";
    struct Caso {
        int causale, evento, atteso;
    };
    // Both values must match: event 9 exists, but under pay item 400, so 300 with 9 finds nothing.
    for (const Caso c :
         {Caso{300, 8, 1}, Caso{300, 7, 1}, Caso{300, 9, 0}, Caso{500, 0, 0}, Caso{400, 9, 1}}) {
        EXPECT_EQ(fnLeggiEvCigBsDaCausaleEvento(percorso_, busta_.data(), c.causale, c.evento, r),
                  c.atteso)
            << c.causale << " " << c.evento;
        if (c.atteso == 1) {
            EXPECT_EQ(pds::intero(r, ebs::EB_EVENTO), c.evento);
        }
    }
    // Pay item 0 is accepted and gives 0; the records checked below get their state from the call
    // for 300.
    EXPECT_EQ(fnConfermaRecordEvCigBs(percorso_, busta_.data(), 0), 0);
    EXPECT_EQ(fnConfermaRecordEvCigBs(percorso_, busta_.data(), 300), 0);
    ASSERT_EQ(fnLeggiEvCigBsDaCausaleEvento(percorso_, busta_.data(), 300, 7, r), 1);
    // Confirming a pay item marks only its first event: 7 becomes 'S' and 8 stays 'N'.
    EXPECT_EQ(pds::testo(r, ebs::EB_STATO), "S");
    ASSERT_EQ(fnLeggiEvCigBsDaCausaleEvento(percorso_, busta_.data(), 300, 8, r), 1);
    EXPECT_EQ(pds::testo(r, ebs::EB_STATO), "N");
    EXPECT_EQ(fnEliminaRecordEvCigBs(percorso_, busta_.data(), 400), 0);
    EXPECT_EQ(fnLeggiRecordEvCigBs(percorso_, busta_.data(), 400, r), 0);
    // Deleting a pay item that has no records is not an error. The two events of 300 are what the
    // last count finds.
    EXPECT_EQ(fnEliminaRecordEvCigBs(percorso_, busta_.data(), 999), 0);
    EXPECT_EQ(fnScorriRecordEvCigBs(percorso_, busta_.data(), nullptr, nullptr), 2);
}

}  // namespace
}  // namespace kal::payslip
