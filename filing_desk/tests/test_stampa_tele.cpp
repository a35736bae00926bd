// The print of a UniEmens file: the copy that keeps one company's declarations of one year and
// the chosen workers, and its print, whose figures add up to the totals the file declares.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include <QTimer>

#include "filing_desk/file/c_lav_men_azi_st.hpp"
#include "filing_desk/file/c_stampa_tele.hpp"
#include "filing_desk/file/uc_lav_me_imp.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/base/date.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/base/unica.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/isam/isam.hpp"
#include "platform/shell/cls_client_application.hpp"
#include "platform/shell/contenitore_host.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "platform/ui/dialogo_wizard.hpp"
#include "platform/ui/passo_selezione_dipendenti.hpp"
#include "platform/ui/passo_selezione_ditte.hpp"
#include "platform/ui/wizard_procedura.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/consegna_stampa_registrata.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/sorgenti_prova.hpp"

namespace kal::desk {
namespace {

namespace fs = std::filesystem;

// The file the declaration run writes for two companies of March 2024, fifty employees each.
fs::path fileGenerato() {
    return testing::origineSorgenti() / "filing_desk/tests/attesi/uniemens_generato_100.xml";
}
constexpr const char* CF_AZIENDA_1 = "00000000018";

// An amount of the file ("804,75", "2150") in cents.
long centesimi(std::string_view importo) {
    long intero = 0, decimali = 0;
    int cifreDecimali = -1;
    for (char c : importo) {
        if (c == ',') {
            cifreDecimali = 0;
        } else if (cifreDecimali < 0) {
            intero = intero * 10 + (c - '0');
        } else if (cifreDecimali < 2) {
            decimali = decimali * 10 + (c - '0');
            ++cifreDecimali;
        }
    }
    if (cifreDecimali == 1) decimali *= 10;
    return intero * 100 + decimali;
}

// The values of the printed lines "name: value" of one element, in print order.
std::vector<std::string> valori(const std::vector<std::string>& righe, const std::string& nome) {
    std::vector<std::string> v;
    const std::string inizio = nome + ": ";
    for (const std::string& r : righe)
        if (r.rfind(inizio, 0) == 0) v.push_back(r.substr(inizio.size()));
    return v;
}

long somma(const std::vector<std::string>& importi) {
    long s = 0;
    for (const std::string& i : importi) s += centesimi(i);
    return s;
}

// The tax codes of the workers of a company of the file, in file order.
std::vector<std::string> lavoratori(const fs::path& file, const std::string& cfAzienda) {
    pugi::xml_document d;
    EXPECT_TRUE(d.load_file(file.c_str()));
    std::vector<std::string> cf;
    for (pugi::xml_node a : d.child("DenunceMensili").children("Azienda"))
        if (cfAzienda == a.child("CFAzienda").text().get())
            for (pugi::xml_node p : a.children("PosContributiva"))
                for (pugi::xml_node di : p.children("DenunciaIndividuale"))
                    cf.emplace_back(di.child("CFLavoratore").text().get());
    return cf;
}

class StampaTele : public ::testing::Test {
  protected:
    StampaTele() {
        prova::assicuraApplicazioneQt();
        sbAggiungiCampiFileImport(opzioni_);
    }

    std::string copia() const { return radice_.home() + "/copia.xml"; }

    std::string scrivi(const std::string& nome, const std::string& testo) const {
        const std::string percorso = radice_.home() + "/" + nome;
        std::ofstream(percorso, std::ios::binary) << testo;
        return percorso;
    }

    // Prints `file` and gives the printed lines.
    std::vector<std::string> stampa(const std::string& file, const std::string& nome) {
        opzioni_.Campo("AGGFILE")->ImpostaValore(file);
        opzioni_.Campo("AGGNOMEFILE")->ImpostaValore(nome);
        cStampaTele s;
        s.ClsChildApp(&contesto_);
        s.Pds(&pds_);
        s.RecOpzioni(&opzioni_);
        s.Wizard(&wizard_);
        EXPECT_EQ(s.StampaTelematico(), 0);
        pagine_ = s.Pagine();
        documento_ = s.Documento();
        return testing::ConsegnaStampaRegistrata::righe(s.Documento());
    }

    testing::RadiceTemporanea radice_;
    shell::ClsClientApplication contesto_;
    toolbox::PdsDescrittore pds_;
    ui::WizardProcedura wizard_;
    toolbox::AISRecord opzioni_;
    prova::LogRegistrato log_;
    testing::ConsegnaStampaRegistrata consegna_;
    int pagine_ = 0;
    ui::DocumentoStampa documento_;
};

// Every worker of the first company chosen: the print carries the fifty declarations, and their
// contributions add up to the position's declared total. By hand: forty employees at 804,75 and
// ten part-timers at 383,66 give 32.190,00 + 3.836,60 = 36.026,60, declared as 36027; taxable
// 40 x 2.150 + 10 x 1.025 = 96.250.
TEST_F(StampaTele, IlFileDellaDenunciaStampatoQuadraConIlSuoTotale) {
    const std::vector<std::string> cf = lavoratori(fileGenerato(), CF_AZIENDA_1);
    ASSERT_EQ(cf.size(), 50u);
    ASSERT_TRUE(sbFiltraFileAzienda(fileGenerato().string(), copia(), CF_AZIENDA_1, 2024,
                                    std::set<std::string>(cf.begin(), cf.end())));
    const std::vector<std::string> righe = stampa(copia(), "uniemens_generato_100.xml");
    ASSERT_FALSE(righe.empty());
    EXPECT_EQ(righe.front(), "Stampa XML: uniemens_generato_100.xml");
    // The title in its own font, set apart by a rule.
    const auto& primi = documento_.pagine.front().elementi;
    ASSERT_GE(primi.size(), 2u);
    EXPECT_EQ(primi[0].stile.punti, 12);
    EXPECT_TRUE(primi[0].stile.grassetto);
    EXPECT_EQ(primi[1].tipo, ui::TipoVoce::Linea);
    EXPECT_EQ(std::count(righe.begin(), righe.end(), "DenunceMensili"), 0);
    EXPECT_EQ(valori(righe, "CFAzienda"), std::vector<std::string>{CF_AZIENDA_1});
    EXPECT_EQ(valori(righe, "CFPersonaMittente"), std::vector<std::string>{"RSSMRA80A01H501U"});
    EXPECT_EQ(valori(righe, "CFLavoratore"), cf);
    EXPECT_EQ(somma(valori(righe, "Contributo")), 3602660);
    EXPECT_EQ(somma(valori(righe, "Imponibile")), 9625000);
    EXPECT_EQ(valori(righe, "NumDenIndiv"), std::vector<std::string>{"50"});
    EXPECT_EQ(valori(righe, "TotaleADebito"), std::vector<std::string>{"36027"});
    EXPECT_EQ((somma(valori(righe, "Contributo")) + 50) / 100, 36027);
    EXPECT_GT(pagine_, 1);
    EXPECT_TRUE(log_.mostrati.empty());
    ASSERT_EQ(consegna_.destinazioni.size(), 1u);
    EXPECT_EQ(consegna_.destinazioni.front().tipoUscita, ui::USCITA_ANTEPRIMA);
}

// Three workers chosen: only their declarations are printed, the position's own declaration stays
// as the file has it. By hand: 804,75 + 804,75 + 383,66 = 1.993,16 of contributions.
TEST_F(StampaTele, SoloILavoratoriSceltiEIlTotaleDellaPosizioneComeNelFile) {
    const std::vector<std::string> cf = lavoratori(fileGenerato(), CF_AZIENDA_1);
    ASSERT_EQ(cf.size(), 50u);
    // The first two are full-time, the ninth works half time.
    const std::set<std::string> scelti{cf[0], cf[1], cf[8]};
    ASSERT_TRUE(sbFiltraFileAzienda(fileGenerato().string(), copia(), CF_AZIENDA_1, 2024, scelti));
    const std::vector<std::string> righe = stampa(copia(), "copia.xml");
    EXPECT_EQ(valori(righe, "CFLavoratore"), (std::vector<std::string>{cf[0], cf[1], cf[8]}));
    EXPECT_EQ(somma(valori(righe, "Contributo")), 199316);
    EXPECT_EQ(somma(valori(righe, "Imponibile")), 532500);
    EXPECT_EQ(valori(righe, "TotaleADebito"), std::vector<std::string>{"36027"});
}

// A small file for the filter's cases: company 00000000018 in March 2023 and March 2024 (two
// positions, one without workers), a company with blanks around its code, and a company of 2024
// whose positions hold only the position's own declaration.
constexpr const char* FILE_FILTRO = R"(<?xml version="1.0" encoding="UTF-8"?>
<DenunceMensili>
  <DatiMittente><CFPersonaMittente>RSSMRA80A01H501U</CFPersonaMittente></DatiMittente>
  <Azienda>
    <AnnoMeseDenuncia>2023-03</AnnoMeseDenuncia>
    <CFAzienda>00000000018</CFAzienda>
    <PosContributiva><DenunciaIndividuale><CFLavoratore>RSSMRA80A01H501U</CFLavoratore></DenunciaIndividuale></PosContributiva>
  </Azienda>
  <Azienda>
    <AnnoMeseDenuncia>2024-03</AnnoMeseDenuncia>
    <CFAzienda>00000000018</CFAzienda>
    <PosContributiva><Matricola>1</Matricola>
      <DenunciaIndividuale><CFLavoratore>RSSMRA80A01H501U</CFLavoratore></DenunciaIndividuale>
      <DenunciaIndividuale><CFLavoratore>VRDLGU75B02F205A</CFLavoratore></DenunciaIndividuale>
      <DenunciaAziendale><NumLavoratori>2</NumLavoratori></DenunciaAziendale>
    </PosContributiva>
    <PosContributiva><Matricola>2</Matricola>
      <DenunciaIndividuale><CFLavoratore>VRDLGU75B02F205A</CFLavoratore></DenunciaIndividuale>
    </PosContributiva>
    <PosContributiva><Matricola>3</Matricola><DenunciaAziendale/></PosContributiva>
    <ListaCollaboratori>
      <Collaboratore><CFCollaboratore>BNCGNN70C03L219U</CFCollaboratore></Collaboratore>
    </ListaCollaboratori>
    <ListaPosPA>
      <PosPA><D0_DenunciaIndividuale><CFLavoratore>RSSMRA80A01H501U</CFLavoratore></D0_DenunciaIndividuale></PosPA>
      <PosPA><D0_DenunciaIndividuale><CFLavoratore>VRDLGU75B02F205A</CFLavoratore></D0_DenunciaIndividuale></PosPA>
    </ListaPosPA>
    <PosSportSpet><DenIndivPosSportSpet><CodiceFiscaleLavoratore>VRDLGU75B02F205A</CodiceFiscaleLavoratore></DenIndivPosSportSpet></PosSportSpet>
    <PosAgri><DenunciaAgriIndividuale><CodiceFiscaleLavoratore>RSSMRA80A01H501U</CodiceFiscaleLavoratore></DenunciaAgriIndividuale></PosAgri>
  </Azienda>
  <Azienda>
    <AnnoMeseDenuncia>2024-04</AnnoMeseDenuncia>
    <CFAzienda> 00000000026</CFAzienda>
    <PosContributiva><DenunciaIndividuale><CFLavoratore>RSSMRA80A01H501U</CFLavoratore></DenunciaIndividuale></PosContributiva>
  </Azienda>
  <Azienda>
    <AnnoMeseDenuncia>2024-03</AnnoMeseDenuncia>
    <CFAzienda>00000000034</CFAzienda>
    <PosContributiva><DenunciaAziendale><NumLavoratori>0</NumLavoratori></DenunciaAziendale></PosContributiva>
  </Azienda>
</DenunceMensili>
)";

// The copy of the filter's file: what it holds, as paths of element names with their tax codes.
std::vector<std::string> contenuto(const std::string& percorso) {
    pugi::xml_document d;
    if (!d.load_file(percorso.c_str())) return {"(nessuna copia)"};
    std::vector<std::string> c;
    for (pugi::xml_node n : d.child("DenunceMensili").children()) {
        std::string riga = n.name();
        if (n.child("AnnoMeseDenuncia"))
            riga += std::string(" ") + n.child_value("AnnoMeseDenuncia");
        for (pugi::xml_node g : n.children()) {
            if (!g.first_child() || g.first_child().type() != pugi::node_element) continue;
            riga += std::string(" ") + g.name() + "[";
            for (pugi::xml_node x : g.children()) {
                for (const char* cf :
                     {"CFLavoratore", "CFCollaboratore", "CodiceFiscaleLavoratore"})
                    if (x.child(cf)) riga += x.child_value(cf)[0];
                for (pugi::xml_node y : x.children("D0_DenunciaIndividuale"))
                    riga += y.child_value("CFLavoratore")[0];
                if (std::string_view(x.name()) == "PosPA" && !x.child("D0_DenunciaIndividuale"))
                    riga += '-';
                if (std::string_view(x.name()) == "DenunciaAziendale") riga += 'A';
            }
            riga += "]";
        }
        c.push_back(riga);
    }
    return c;
}

TEST_F(StampaTele, FiltroPerAziendaAnnoELavoratori) {
    const std::string file = scrivi("filtro.xml", FILE_FILTRO);
    const std::string rossi = "RSSMRA80A01H501U", verdi = "VRDLGU75B02F205A",
                      bianchi = "BNCGNN70C03L219U";
    struct Caso {
        const char* nome;
        std::string azienda;
        int anno;
        std::set<std::string> scelti;
        std::vector<std::string> copia;  // empty: no copy, `avviso` shown
        const char* avviso;
    };
    const std::vector<Caso> casi = {
        // Rossi alone: position 2 loses its only worker and goes, position 3 never had one and
        // stays; in the public-sector list the emptied second position stays beside the first.
        {"un lavoratore",
         CF_AZIENDA_1,
         2024,
         {rossi},
         {"DatiMittente",
          "Azienda 2024-03 PosContributiva[RA] PosContributiva[A] ListaPosPA[R-] "
          "PosAgri[R]"},
         nullptr},
        {"un collaboratore",
         CF_AZIENDA_1,
         2024,
         {bianchi},
         {"DatiMittente", "Azienda 2024-03 PosContributiva[A] ListaCollaboratori[B]"},
         nullptr},
        {"lavoratore in due posizioni",
         CF_AZIENDA_1,
         2024,
         {verdi},
         {"DatiMittente",
          "Azienda 2024-03 PosContributiva[VA] PosContributiva[V] "
          "PosContributiva[A] ListaPosPA[-V] PosSportSpet[V]"},
         nullptr},
        {"l'altro anno",
         CF_AZIENDA_1,
         2023,
         {rossi},
         {"DatiMittente", "Azienda 2023-03 PosContributiva[R]"},
         nullptr},
        {"nessun lavoratore scelto", CF_AZIENDA_1, 2024, {}, {}, AVVISO_NESSUN_LAVORATORE},
        {"anno assente", CF_AZIENDA_1, 2022, {rossi}, {}, AVVISO_NESSUN_ANNO},
        {"codice con blanchi nel file", "00000000026", 2024, {rossi}, {}, AVVISO_NESSUNA_AZIENDA},
        {"codice del registro con blanchi",
         "  00000000018 ",
         2023,
         {rossi},
         {"DatiMittente", "Azienda 2023-03 PosContributiva[R]"},
         nullptr},
        {"solo dichiarazioni di posizione",
         "00000000034",
         2024,
         {rossi},
         {},
         AVVISO_NESSUN_LAVORATORE},
        {"azienda sconosciuta al registro", "", 2024, {rossi}, {}, AVVISO_NESSUNA_AZIENDA},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        fs::remove(copia());
        log_.mostrati.clear();
        const bool fatto = sbFiltraFileAzienda(file, copia(), c.azienda, c.anno, c.scelti);
        EXPECT_EQ(fatto, c.avviso == nullptr);
        if (c.avviso == nullptr) {
            EXPECT_EQ(contenuto(copia()), c.copia);
            EXPECT_TRUE(log_.mostrati.empty());
        } else {
            EXPECT_FALSE(fs::exists(copia()));
            ASSERT_EQ(log_.mostrati.size(), 1u);
            ASSERT_EQ(log_.mostrati.front().size(), 1u);
            EXPECT_EQ(log_.mostrati.front().front().livello, 3);
            EXPECT_EQ(log_.mostrati.front().front().testo, c.avviso);
        }
    }
}

// Failures: a file that does not parse gives its own box and no copy; a print of a file that
// cannot be read is told by the engine's error, at level 2, and the print still answers 0.
TEST_F(StampaTele, FileIllegibiliSenzaCopiaNeStampa) {
    const std::string rotto = scrivi("rotto.xml", "<DenunceMensili><Azienda></DenunceMensili>");
    EXPECT_FALSE(sbFiltraFileAzienda(rotto, copia(), CF_AZIENDA_1, 2024, {"X"}));
    EXPECT_FALSE(fs::exists(copia()));
    log_.mostrati.clear();
    EXPECT_TRUE(stampa(radice_.home() + "/assente.xml", "assente.xml").empty());
    ASSERT_EQ(log_.mostrati.size(), 1u);
    EXPECT_EQ(log_.mostrati.front().front().livello, 2);
    EXPECT_NE(log_.mostrati.front().front().testo.find("assente.xml"), std::string::npos);
    EXPECT_TRUE(consegna_.documenti.empty());
}


// The host whose current company is company 1.
class HostAzienda1 : public shell::ContenitoreHost {
  public:
    bool Comando(std::string_view, int32_t, int32_t*) override { return false; }
    int32_t CodiceAziendaCorrente() const override { return 1; }
    void KeyDownForm(int16_t, int16_t) override {}
    void KeyUpForm(int16_t, int16_t) override {}
    void StdTbChange(const shell::StatoBarraStandard&) override {}
    void IncorporaForm(shell::IMainForm&) override {}
    void RimuoviForm(shell::IMainForm&) override {}
    uint32_t FinestraContenitore() const override { return 0; }
};

// Company 1 of the file in the registers (tax code 00000000018) with three workers, the first,
// second and ninth of the file, in the payroll and in the declaration area.
void archiviAzienda1(const testing::RadiceTemporanea& radice, const std::vector<std::string>& cf) {
    ASSERT_TRUE(prova::creaRegistroDitte({{1, "AZIENDA 1"}}));
    radice.cartellaDati("/usr/base");
    isam::DescrizioneChiave chiave{};
    chiave.numeroParti = 2;
    chiave.parti[0] = pds::parteChiave(pds::unica::AUTR);
    chiave.parti[1] = pds::parteChiave(pds::unica::AUCODNO);
    ASSERT_EQ(isam::ais_build("/usr/base/unica", pds::unica::tracciato.lunghezza, 0, &chiave, 1, 0),
              0);
    std::string u(pds::unica::tracciato.lunghezza, ' ');
    pds::setTesto(u.data(), pds::unica::AUTR, "A");
    pds::setIntero(u.data(), pds::unica::AUCODNO, 1);
    pds::setTesto(u.data(), pds::unica::AUCODFI, CF_AZIENDA_1);
    ASSERT_EQ(testing::aggiungiRecord("/usr/base/unica", u), 0);
    testing::creaArchivio("dip", "/usr/pag/0001/dip");
    testing::creaArchivio("dip", "/usr/lav/0001/dip");
    const std::pair<int, std::size_t> lavoratori[] = {{1, 0}, {2, 1}, {3, 8}};
    for (const auto& [codice, indice] : lavoratori) {
        for (const auto& [archivio, anno] : {std::pair{"/usr/pag/0001/dip", 2024},
                                             std::pair{"/usr/lav/0001/dip", 0}}) {
            const auto d = testing::CostruttoreRecord("dip")
                               .testo("DIP_TIPO", "A")
                               .intero("DIP_NUMERO", codice)
                               .testo("DIP_CODICE_LAVORATORE", cf[indice])
                               .intero("DIP_ANNO", anno)
                               .dati();
            ASSERT_EQ(testing::aggiungiRecord(archivio, d), 0);
        }
    }
}

// The job on the file the declaration run wrote: the host's company, the year and workers 1 and
// 3 chosen. By hand: 804,75 + 383,66 = 1.188,41 of contributions, 2.150 + 1.025 = 3.175 taxable.
// The copy's folder is gone after the print and the page shows the chosen file again.
TEST(StampaFileTelematicoAzienda, IlLavoroStampaLAziendaDelHostPerAnnoELavoratori) {
    prova::assicuraApplicazioneQt();
    testing::RadiceTemporanea radice(true);
    prova::LogRegistrato log;
    testing::ConsegnaStampaRegistrata consegna;
    const std::vector<std::string> cf = lavoratori(fileGenerato(), CF_AZIENDA_1);
    ASSERT_EQ(cf.size(), 50u);
    archiviAzienda1(radice, cf);
    const auto cartelle = [] {
        int n = 0;
        for (const auto& e : fs::directory_iterator(fs::temp_directory_path()))
            n += e.path().filename().string().rfind("kal_stampa_tele_", 0) == 0;
        return n;
    };
    const int cartellePrima = cartelle();
    // The page shows on 15 March 2024: the accounting year it proposes is 2024.
    base::impostaGiornoCorrente(core::numeroGiorno(2024, 3, 15));
    HostAzienda1 host;
    cLavMenAziSt job;
    job.setContenitore(&host);
    int turni = 0;
    std::string fileDopo;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ui::WizardProcedura* w = job.Wizard();
        if (w == nullptr || w->finestra() == nullptr || !w->finestra()->isVisible()) return;
        ui::DialogoWizard& f = *w->finestra();
        toolbox::AISRecord& o = *job.RecordOpzioni();
        if (turni++ == 0) {
            f.selezioneDitte().scegli(1);
            f.Avanti();
            f.selezioneDipendenti().scegli(2, false);
            f.Avanti();
            EXPECT_EQ(f.passo(), 4);
            EXPECT_EQ(o.Campo("TMPANNO")->Intero(), 2024) << "the accounting year proposed";
            f.Avanti();
            EXPECT_EQ(f.passo(), 4) << "no file";
            o.Campo("TMPANNO")->ImpostaIntero(2024);
            o.Campo("AGGFILE")->ImpostaValore(fileGenerato().string());
            f.Avanti();
            f.Avanti();
        } else {
            fileDopo = o.Campo("AGGFILE")->Valore();
        }
        if (f.isVisible()) f.Annulla();
    });
    timer.start(0);
    job.Show(0, {int32_t{0}, false});
    EXPECT_EQ(turni, 2) << "the wizard comes back after the print";
    ASSERT_EQ(log.mostrati.size(), 1u);
    ASSERT_EQ(log.mostrati[0].size(), 1u);
    EXPECT_EQ(log.mostrati[0][0].testo, "File da stampare: campo obbligatorio");
    ASSERT_EQ(consegna.documenti.size(), 1u);
    const auto righe = testing::ConsegnaStampaRegistrata::righe(consegna.documenti.front());
    EXPECT_EQ(righe.front(), "Stampa XML: uniemens_generato_100.xml");
    EXPECT_EQ(valori(righe, "CFAzienda"), std::vector<std::string>{CF_AZIENDA_1});
    EXPECT_EQ(valori(righe, "CFLavoratore"), (std::vector<std::string>{cf[0], cf[8]}));
    EXPECT_EQ(somma(valori(righe, "Contributo")), 118841);
    EXPECT_EQ(somma(valori(righe, "Imponibile")), 317500);
    EXPECT_EQ(cartelle(), cartellePrima);
    EXPECT_EQ(fileDopo.substr(0, fileGenerato().string().size()), fileGenerato().string());
    EXPECT_EQ(job.Wizard(), nullptr);
    EXPECT_FALSE(job.IsActive());
    base::impostaGiornoCorrente(0);
}

}  // namespace
}  // namespace kal::desk
