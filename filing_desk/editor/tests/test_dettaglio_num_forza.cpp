// The detail of the company declaration's number of workers and workforce: the engine's list of
// the month's workers in a work archive of the work folder, the workforce totals, and the archive
// gone when the window closes.

#include <gtest/gtest.h>

#include <QLabel>
#include <filesystem>
#include <string>

#include "filing_desk/editor/frm_dettaglio_num_forza.hpp"
#include "filing_desk/editor/sezioni/kal_list_view.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_forza_aziendale.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/shell/cls_client_application.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::desk::editor {
namespace {

namespace rfa = pds::riga_forza_aziendale;

struct Chiamata {
    std::string archivio, posizione;
    int azienda = 0, anno = 0, mese = 0, tipo = -1;
};
Chiamata chiamata;

// The engine's side: two workers of the month into the work archive, the totals 2 and 1.
int32_t elabora(const char* archivio, int32_t azienda, int32_t anno, int32_t mese,
                const char* posizione, int32_t tipo) {
    chiamata = {archivio, posizione, azienda, anno, mese, tipo};
    toolbox::AISArchivio a;
    if (!a.OpenTable(archivio, 3, 2, 0)) return 1;
    for (const auto& [cf, esito] :
         {std::pair{"RSSMRA80A01H501U", "Incluso"}, {"BNCNNA85B41H501V", "Part-time 50%"}}) {
        toolbox::AISRecord r(rfa::tracciato);
        r.ImpostaNumeroArchivio(a.NumeroArchivio());
        pds::setTesto(r.Dati(), rfa::RFA_CODICE_FISCALE, cf);
        pds::setTesto(r.Dati(), rfa::RFA_ESITO, esito);
        if (r.Save(1) != 0) return 1;
    }
    return 0;
}

int32_t totali(int32_t, int32_t, int32_t, const char*, char* pieni, char* parziali) {
    core::Dec::daIntero(2).salva(pieni, 7);
    core::Dec::daIntero(1).salva(parziali, 7);
    return 1;
}

TEST(DettaglioNumeroForza, ElencoETotaliDelMese) {
    testing::RadiceTemporanea radice;
    testing::PromptScriptato prompt;
    desk::prova::assicuraApplicazioneQt();
    RoutineNumeroForza routine{&elabora, &totali};
    impostaRoutineNumeroForza(&routine);
    shell::ClsClientApplication contesto;
    ASSERT_FALSE(contesto.CartellaLavoro().empty());
    std::filesystem::create_directories(contesto.CartellaLavoro());
    toolbox::AISRecord atele(pds::atele::tracciato);
    pds::setIntero(atele.Dati(), pds::atele::ATANNO, 2024);
    pds::setIntero(atele.Dati(), pds::atele::ATMESE, 3);
    pds::setTesto(atele.Dati(), pds::atele::ATMATRINPS, "7000428596");

    const struct {
        int tipo;
        const char* titolo;
        bool totaliVisibili;
    } casi[] = {{0, "Elenco lavoratori inclusi nel numero lavoratori", false},
                {1, "Elenco lavoratori inclusi/esclusi dalla forza aziendale", true}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.tipo);
        std::string dat;
        {
            frmDettaglioNumForza f;
            f.Record(&atele);
            f.CodiceAzienda(1);
            f.ChildApp(&contesto);
            f.TipoCalcolo(c.tipo);
            f.Form_Load();
            EXPECT_EQ(f.windowTitle().toStdString(), c.titolo);
            EXPECT_EQ(chiamata.archivio, contesto.CartellaLavoro() + "/unieme2_vis");
            EXPECT_EQ(chiamata.posizione, "7000428596");
            EXPECT_EQ(chiamata.anno, 2024);
            EXPECT_EQ(chiamata.mese, 3);
            EXPECT_EQ(chiamata.tipo, c.tipo);
            ASSERT_EQ(f.Lista()->RowCount(), 2);
            EXPECT_EQ(f.Lista()->item(0, 0)->text().toStdString(), "BNCNNA85B41H501V");
            EXPECT_EQ(f.Lista()->item(1, 3)->text().toStdString(), "Incluso");
            EXPECT_EQ(f.Label1()->isVisibleTo(&f), c.totaliVisibili);
            if (c.totaliVisibili) {
                EXPECT_EQ(f.KalDisplay(1)->text().toStdString(), "2");
                EXPECT_EQ(f.KalDisplay(2)->text().toStdString(), "1");
            }
            dat = env::percorsoReale(f.PercorsoArchivio() + ".dat");
            EXPECT_TRUE(std::filesystem::exists(dat));
            f.accept();
            EXPECT_FALSE(std::filesystem::exists(dat));
        }
        EXPECT_FALSE(std::filesystem::exists(env::percorsoReale(chiamata.archivio + ".idx")));
    }
    impostaRoutineNumeroForza(nullptr);
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::desk::editor
