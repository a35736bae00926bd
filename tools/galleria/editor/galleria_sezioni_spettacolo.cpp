// The gallery's pictures of the pay data of entertainment workers: Mario Rossi's March 2024
// (position 1234567890, element 1), an ordinary pay of 2,800.00 over 20 days, from 1 to 28 March,
// with 924.00 of pension contribution (33 % of 2,800.00: 9.19 % the worker's and 23.81 % the
// employer's), an employment of indefinite term, and the totals below the list, and the row in its
// dialog; his individual declaration, not yet sent; the same of the sample's lyric company 0006
// and its orchestra player GALLI ROBERTO; and the
// agricultural pay rows of his colleague Giuseppe Verdi (fixed-term, OTD, so the theoretical pay is
// headed "RTG") of March 2024: 10 days under pay code "A" at 62.50 a day, 625.00, and 3 days under
// code "B", 187.50, with the first row current and its code in bold below the list; and the header
// of his declaration: a main declaration of a fixed-term worker, the company's CIDA code
// "0012345678" and the second company type 10; and his individual declaration, not yet sent, with
// the co-obliged company's CIDA code "0098765432" and the joint worker's Unilav code
// "1400024000123456".

#include <QWidget>
#include <cstdio>
#include <functional>

#include "filing_desk/editor/sezioni/uc_enp_denunce.hpp"
#include "filing_desk/editor/sezioni/uc_enp_retributivi.hpp"
#include "filing_desk/editor/sezioni/uc_ex_dmag_dat_ret.hpp"
#include "filing_desk/editor/sezioni/uc_ex_dmag_den_ind.hpp"
#include "filing_desk/editor/sezioni/uc_ex_dmag_denunce.hpp"
#include "filing_desk/editor/tests/fixture_editor.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "testing/archivi_prova.hpp"

namespace kal::galleria {

namespace {

// An entertainment worker's month as the kind-"E" sections show it: the worker, the company and
// its INPS position, and his one pay row (pay type, period, days, pay and pension contribution).
struct MeseSpettacolo {
    int ditta;
    const char* posizione;
    const char* codiceFiscale;
    const char* cognome;
    const char* nome;
    const char* giorni;
    const char* imponibile;
    const char* contributo;
    int dal, al;
    // Appended to the pictures' names; empty for the first worker's.
    const char* suffisso;
};

void fotografaMeseSpettacolo(const std::function<void(QWidget&, const QString&)>& fotografa,
                             toolbox::PdsDescrittore& pds, const MeseSpettacolo& m) {
    auto mtele = pds.RecordVuoto(4);
    auto riga = pds.RecordVuoto(24);
    if (mtele == nullptr || riga == nullptr) return;
    for (const auto& [campo, valore] : {std::pair{"MTTR_PER", "EC"},
                                        {"MTANNO", "2024"},
                                        {"MTMESE", "3"},
                                        {"MTMATRINPS", m.posizione},
                                        {"MTCFDIP", m.codiceFiscale},
                                        {"MTNUMELE", "1"}})
        mtele->Campo(campo)->ImpostaValore(valore);
    char archivio[32];
    std::snprintf(archivio, sizeof archivio, "/usr/lav/%04d/exenpdet", m.ditta);
    testing::creaArchivio("exenpdet", archivio);
    {
        toolbox::AISArchivio righe;
        if (!righe.OpenTable(archivio, 3, 2, 0)) return;
        riga->ImpostaNumeroArchivio(righe.NumeroArchivio());
        for (const auto& [campo, valore] : {std::pair{"EXE_ANNO", "2024"},
                                            {"EXE_MESE", "3"},
                                            {"EXE_POSIZIONE", m.posizione},
                                            {"EXE_LAVORATORE", m.codiceFiscale},
                                            {"EXE_PROGRESSIVO", "1"},
                                            {"EXE_PROGRESSIVO_2", "1"},
                                            {"EXE_CODICE", "RN"},
                                            {"EXE_GIORNI", m.giorni},
                                            {"EXE_IMPONIBILE", m.imponibile},
                                            {"EXE_CONBASE", m.contributo},
                                            {"EXE_TIPO_CONTRIBUZIONE", "1"}})
            riga->Campo(campo)->ImpostaValore(valore);
        riga->Campo("EXE_INIZIO")->ImpostaIntero(core::numeroGiorno(2024, 3, m.dal));
        riga->Campo("EXE_FINE")->ImpostaIntero(core::numeroGiorno(2024, 3, m.al));
        riga->Save(2);
    }
    const QString suffisso = QString::fromLatin1(m.suffisso);
    desk::editor::ucEnpRetributivi s;
    s.IUCGest_ImVar(1);
    s.IUCGest_Record(mtele.get());
    s.IUCGest_myPds(&pds);
    s.CodiceAzienda(m.ditta);
    s.IUCGest_sbAttachDetachCtls(true);
    s.resize(820, 420);
    s.show();
    fotografa(s, QStringLiteral("ucEnpRetributivi") + suffisso);
    s.IUCGest_sbAttachDetachCtls(false);
    s.IUCGest_TerminaUSC();
    {
        // The row in its dialog, its kind of employment described beside it.
        desk::editor::frmInsModDatRetExEnp d;
        d.Record(riga.get());
        d.resize(520, d.sizeHint().height());
        d.show();
        fotografa(d, QStringLiteral("riga_dati_retributivi_ex_enpals") + suffisso);
        d.Record(nullptr);
    }

    auto denuncia = pds.RecordVuoto(23);
    if (denuncia == nullptr) return;
    denuncia->ImpostaBuffer(mtele->Buffer());
    for (const auto& [campo, valore] :
         {std::pair{"MTCOGN", m.cognome}, {"MTNOME", m.nome}, {"END_INVIATO", "N"}})
        denuncia->Campo(campo)->ImpostaValore(valore);
    auto denunce = desk::editor::fnNuovaSezioneEnpDenunce();
    denunce->IUCGest_ImVar(1);
    denunce->IUCGest_Record(denuncia.get());
    denunce->IUCGest_myPds(&pds);
    denunce->CodiceAzienda(m.ditta);
    denunce->IUCGest_sbAttachDetachCtls(true);
    denunce->resize(720, 300);
    denunce->show();
    fotografa(*denunce, QStringLiteral("ucEnpDenunce") + suffisso);
    denunce->IUCGest_sbAttachDetachCtls(false);
    denunce->IUCGest_TerminaUSC();
}

}  // namespace

void fotografaSezioniSpettacolo(const std::function<void(QWidget&, const QString&)>& fotografa) {
    desk::editor::prova::MeseDitta mese;
    toolbox::PdsDescrittore pds;
    if (!pds.ApriDescrittore("lavmente")) return;
    fotografaMeseSpettacolo(fotografa, pds,
                            {1, desk::editor::prova::POSIZIONE, "RSSMRA80A01H501U", "ROSSI",
                             "MARIO", "20", "2800.00", "924.00", 1, 28, ""});
    // The sample's lyric company 0006 (position 7000916457): its first-part orchestra player
    // GALLI ROBERTO, first insured with the fund before 1996, paid 2,380.00 for the whole of
    // March, the 26 days from Monday to Saturday of the company's attendance sheet, with 785.40
    // of pension contribution (33 % of 2,380.00: 218.72 the worker's, 566.68 the employer's).
    fotografaMeseSpettacolo(fotografa, pds,
                            {6, "7000916457", "GLLRRT62E12H501W", "GALLI", "ROBERTO", "26",
                             "2380.00", "785.40", 1, 31, "_lirica"});

    auto agricolo = pds.RecordVuoto(26);
    if (agricolo == nullptr) return;
    for (const auto& [campo, valore] : {std::pair{"MTTR_PER", "MC"},
                                        {"MTANNO", "2024"},
                                        {"MTMESE", "3"},
                                        {"MTMATRINPS", desk::editor::prova::POSIZIONE},
                                        {"MTCFDIP", "VRDGPP75C15F205S"},
                                        {"MTNUMELE", "1"},
                                        {"DMAGD_TIPMAN", "1"}})
        agricolo->Campo(campo)->ImpostaValore(valore);
    testing::creaArchivio("exdmag", "/usr/lav/0001/exdmag");
    {
        toolbox::AISArchivio righe;
        if (!righe.OpenTable("/usr/lav/0001/exdmag", 3, 2, 0)) return;
        struct Riga {
            const char* codice;
            const char* giorni;
            const char* retribuzione;
        };
        int progressivo = 0;
        for (const Riga& r : {Riga{"A", "10", "625.00"}, Riga{"B", "3", "187.50"}}) {
            auto d = pds.RecordVuoto(27);
            if (d == nullptr) return;
            d->ImpostaNumeroArchivio(righe.NumeroArchivio());
            for (const auto& [campo, valore] : {std::pair{"EXD_ANNO", "2024"},
                                                {"EXD_MESE", "3"},
                                                {"EXD_POSIZIONE", desk::editor::prova::POSIZIONE},
                                                {"EXD_LAVORATORE", "VRDGPP75C15F205S"},
                                                {"EXD_PROGRESSIVO", "1"},
                                                {"DMAGR_TIPRETR_R", r.codice},
                                                {"DMAGR_GIORNI", r.giorni},
                                                {"DMAGR_RETEGI12", "62.50"},
                                                {"DMAGR_RETRIB", r.retribuzione}})
                d->Campo(campo)->ImpostaValore(valore);
            d->Campo("EXD_PROGRESSIVO_2")->ImpostaIntero(++progressivo);
            d->Save(2);
        }
    }
    desk::editor::ucExDmagDatRet dmag;
    dmag.IUCGest_ImVar(1);
    dmag.IUCGest_Record(agricolo.get());
    dmag.IUCGest_myPds(&pds);
    dmag.CodiceAzienda(1);
    dmag.IUCGest_sbAttachDetachCtls(true);
    dmag.resize(900, 520);
    dmag.show();
    fotografa(dmag, QStringLiteral("ucExDmagDatRet"));
    dmag.IUCGest_sbAttachDetachCtls(false);
    dmag.IUCGest_TerminaUSC();

    agricolo->Campo("DMAGD_TIPDIC")->ImpostaValore("P");
    agricolo->Campo("DMAGD_CIDA")->ImpostaValore("0012345678");
    agricolo->Campo("DMAGD_TIPOAZ2")->ImpostaValore("10");
    desk::editor::ucExDmagDenunce testata;
    testata.IUCGest_ImVar(1);
    testata.IUCGest_Record(agricolo.get());
    testata.IUCGest_myPds(&pds);
    testata.CodiceAzienda(1);
    testata.IUCGest_sbAttachDetachCtls(true);
    testata.resize(720, 420);
    testata.show();
    fotografa(testata, QStringLiteral("ucExDmagDenunce"));
    testata.IUCGest_sbAttachDetachCtls(false);
    testata.IUCGest_TerminaUSC();

    agricolo->Campo("MTCOGN")->ImpostaValore("VERDI");
    agricolo->Campo("MTNOME")->ImpostaValore("GIUSEPPE");
    agricolo->Campo("DMAGD_INVIATO")->ImpostaValore("N");
    agricolo->Campo("DMAGD_CIDACOD")->ImpostaValore("0098765432");
    agricolo->Campo("DMAGD_UNILAVCOD")->ImpostaValore("1400024000123456");
    desk::editor::ucExDmagDenInd individuale;
    individuale.IUCGest_ImVar(1);
    individuale.IUCGest_Record(agricolo.get());
    individuale.IUCGest_myPds(&pds);
    individuale.CodiceAzienda(1);
    individuale.IUCGest_sbAttachDetachCtls(true);
    individuale.resize(720, 360);
    individuale.show();
    fotografa(individuale, QStringLiteral("ucExDmagDenInd"));
    individuale.IUCGest_sbAttachDetachCtls(false);
    individuale.IUCGest_TerminaUSC();
}

}  // namespace kal::galleria
