// The UniEmens file run end to end: a data root with declaration archives, a small export map,
// the walk over companies, positions and workers, the file written and the totals report.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "filing_desk/core/routine_motore.hpp"
#include "filing_desk/editor/routine_editor.hpp"
#include "filing_desk/file/c_import_ascii.hpp"
#include "filing_desk/file/c_invio_tele.hpp"
#include "filing_desk/file/c_val_aut_uniem.hpp"
#include "filing_desk/file/controllo_schema_invio.hpp"
#include "filing_desk/tests/schema_uniemens.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "filing_engine/driver/esportazioni.hpp"
#include "platform/base/codici_fiscali.hpp"
#include "platform/base/file.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/base/cauinps.hpp"
#include "platform/descriptors/base/unica.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/file_ascii.hpp"
#include "platform/descriptors/lav/lavdip.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_nd.hpp"
#include "platform/descriptors/lav/tele_rmp.hpp"
#include "platform/descriptors/lav/tele_rpa.hpp"
#include "platform/descriptors/lav/unicig_r.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/campi.hpp"
#include "platform/isam/isam.hpp"
#include "platform/isam/tests/figlio_prova.hpp"
#include "platform/os/registro_utente.hpp"
#include "platform/toolbox/descrittori.hpp"
#include "platform/ui/scrittore_report.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::desk {
namespace {

// A map with the elements the walk opens and one value of each record it loads.
constexpr const char* MAPPA = R"(<MappaEsportazione>
  <Sezione nome="DenunceMensili">
    <Sezione nome="DatiMittente">
      <Sezione nome="CFPersonaMittente" record="8" campo="CED_TIPO_MITTENTE"/>
    </Sezione>
    <Sezione nome="Azienda">
      <Sezione nome="AnnoMeseDenuncia"/>
      <Sezione nome="ListaCollaboratori">
        <Sezione nome="Collaboratore">
          <Sezione nome="CFCollaboratore" record="4" campo="MTCFDIP"/>
        </Sezione>
      </Sezione>
      <Sezione nome="PosContributiva">
        <Sezione nome="Matricola" record="3" campo="ATMATRINPS"/>
        <Sezione nome="Composizione"/>
        <Sezione nome="DenunciaIndividuale">
          <Sezione nome="CFLavoratore" record="4" campo="MTCFDIP"/>
          <Sezione nome="Cognome" record="4" campo="MTCOGN"/>
          <Sezione nome="Periodo"><Sezione nome="AnnoMeseDenuncia"/></Sezione>
          <Sezione nome="Qualifica"><Sezione nome="Composizione"/></Sezione>
          <Sezione nome="Assunzione" record="4" campo="MTNOME"/>
          <Sezione nome="OrarioContrattuale" record="4" campo="MTCOGN"/>
          <Sezione nome="FondiSpeciali">
            <Sezione nome="GAS" record="4" campo="MTNOME"/>
          </Sezione>
          <Sezione nome="Sconosciuto" record="4" campo="MTCOGN"/>
        </Sezione>
        <Sezione nome="DenunciaAziendale">
          <Sezione nome="InfoStat">
            <Sezione nome="CodiceInfoStat" record="12" campo="DA_CODICE_IS"/>
          </Sezione>
          <Sezione nome="FondoInterprof">
            <Sezione nome="Interprof" record="12" campo="TDATR"/>
          </Sezione>
          <Sezione nome="TrattQuotaLav" record="3" campo="ATDATRQUOLAV"/>
          <Sezione nome="NumDenIndiv" record="3" campo="ATDADATQUANUM"/>
        </Sezione>
      </Sezione>
      <Sezione nome="PosSportSpet">
        <Sezione nome="DenIndivPosSportSpet">
          <Sezione nome="CFLavoratore" record="23" campo="MTCFDIP"/>
        </Sezione>
        <Sezione nome="CausaleExtracontributiva">
          <Sezione nome="CodCausale" record="23" campo="MTCFDIP"/>
        </Sezione>
      </Sezione>
      <Sezione nome="PosAgri">
        <Sezione nome="CIDA" record="26" campo="DMAGD_SOMCIDA"/>
        <Sezione nome="DenunciaAgriIndividuale">
          <Sezione nome="CodiceFiscaleLavoratore" record="26" campo="MTCFDIP"/>
        </Sezione>
        <Sezione nome="DenunciaAgriAziendale">
          <Sezione nome="QuadraturaNumLav" record="3" campo="ATDANUMLAV"/>
        </Sezione>
      </Sezione>
      <Sezione nome="ListaPosPA">
        <Sezione nome="EnteVersanteMEF"/>
        <Sezione nome="PosPA">
          <Sezione nome="EnteAppartenenza"/>
          <Sezione nome="SedeServizio"/>
          <Sezione nome="D0_DenunciaIndividuale">
            <Sezione nome="CFLavoratore" record="19" campo="MTCFDIP"/>
          </Sezione>
        </Sezione>
        <Sezione nome="AltriImportiDovuti_Z2"/>
        <Sezione nome="AltriImportiAConguaglio"/>
      </Sezione>
    </Sezione>
  </Sezione>
</MappaEsportazione>
)";

// A schema that takes any content under the roots of the small map.
constexpr const char* SCHEMA_MAPPA_DI_PROVA = R"(<?xml version="1.0"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:element name="DenunceMensili">
    <xs:complexType>
      <xs:sequence>
        <xs:any processContents="skip" minOccurs="0" maxOccurs="unbounded"/>
      </xs:sequence>
      <xs:anyAttribute processContents="skip"/>
    </xs:complexType>
  </xs:element>
</xs:schema>
)";

// The unified company register: 2,048 bytes keyed by "A" and the company code, the tax code at 3.
constexpr int LUNGHEZZA_UNICA = 2048;

class PresentatoreFinto : public ui::PresentatoreReport {
  public:
    void mostra(const std::string& percorso, const std::string&) override {
        percorsi.push_back(percorso);
    }
    std::vector<std::string> percorsi;
};

struct Lavoratore {
    const char* tipo;
    const char* matricola;
    const char* codiceFiscale;
    const char* cognome;
    const char* inviato = "";  // the sent flag before the run
    const char* tipoRegistrazione = "";
};

// The worker's individual declaration in the file, by his tax code (an empty node when he has
// none).
pugi::xml_node denunciaIndividualeDi(const pugi::xml_document& doc, const char* cf) {
    for (const auto& i :
         doc.document_element().select_nodes("Azienda/PosContributiva/DenunciaIndividuale"))
        if (std::string_view(i.node().child_value("CFLavoratore")) == cf) return i.node();
    return {};
}

class InvioFile : public ::testing::Test {
  protected:
    void SetUp() override {
        prova::assicuraApplicazioneQt();
        ui::impostaPresentatoreReport(&presentatore_);
        ASSERT_GT(base::MCopy("/usr/lav/base/idx/atele.*", "/usr/lav/base"), 0);
        ASSERT_GT(base::MCopy("/usr/lav/base/idx/ateldmag.*", "/usr/lav/base"), 0);
        ASSERT_TRUE(prova::creaRegistroDitte({{1, "ALFA SPA"}, {2, "BETA SRL"}}));
        {
            std::ofstream mappa(radice_.dati() + "/lav/base/uniemens.xml");
            mappa << MAPPA;
        }
        // The small map writes elements INPS's schema does not know: its files are checked by a
        // schema that takes any content under the root, so that the run's check passes them.
        // The tests of the product's map check by INPS's schema (mappaDelProdotto).
        schemaDiProva();
        pds_.ApriDescrittore("lavmente");
        ASSERT_GT(base::MCopy("/usr/lav/base/idx/ced.*", "/usr/lav/base"), 0);
        {
            toolbox::AISArchivio arc;
            ASSERT_TRUE(arc.OpenTable("/usr/lav/base/ced", 3, 2));
            auto r = pds_.RecordVuoto(8);
            r->ImpostaNumeroArchivio(arc.NumeroArchivio());
            r->Campo("CED_TIPO")->ImpostaValore("ced ");
            r->Campo("CED_TIPO_MITTENTE")->ImpostaIntero(7);
            ASSERT_EQ(r->Save(1), 0);
        }
        opzioni_ = pds_.RecordVuoto(0);
        opzioni_->Campo("TMPANNO")->ImpostaIntero(2024);
        opzioni_->Campo("TMPMESE")->ImpostaIntero(3);
        opzioni_->Campo("TMPALMES")->ImpostaIntero(3);
        opzioni_->Campo("TMPTIPCE")->ImpostaValore("T");
        opzioni_->Campo("TMPQUAL")->ImpostaValore("01");
        opzioni_->Campo("TMPINTES")->ImpostaValore("S");
        opzioni_->Campo("TMPPROAZ")->ImpostaValore("TT");
        wizard_.FileAziende(2, "ditte_invio.txt");
        wizard_.FileDipendenti(2, "lavoratori_invio.txt");
        radice_.cartellaDati("/usr/base");
        isam::DescrizioneChiave chiave{};
        chiave.numeroParti = 2;
        chiave.parti[0] = pds::parteChiave(pds::unica::AUTR);
        chiave.parti[1] = pds::parteChiave(pds::unica::AUCODNO);
        ASSERT_EQ(isam::ais_build("/usr/base/unica", LUNGHEZZA_UNICA, 0, &chiave, 1, 0), 0);
        for (const auto& [codice, cf] :
             {std::pair{1, "01234567897"}, std::pair{2, "09876543217"}}) {
            std::string unica(LUNGHEZZA_UNICA, ' ');
            pds::setTesto(unica.data(), pds::unica::AUTR, "A");
            pds::setIntero(unica.data(), pds::unica::AUCODNO, codice);
            pds::setTesto(unica.data(), pds::unica::AUCODFI, cf);
            ASSERT_EQ(testing::aggiungiRecord("/usr/base/unica", unica), 0);
        }
    }
    void TearDown() override { ui::impostaPresentatoreReport(nullptr); }

    void ditte(std::initializer_list<int> codici) {
        std::ofstream f(contesto_.CartellaWizard() + "/ditte_invio.txt");
        for (int c : codici) {
            f << c << "\n";
            const std::string cartella = fmt::format("/usr/lav/{:04d}", c);
            radice_.cartellaDati(cartella);
            for (const char* nome :
                 {"mtele", "tele_p", "tele_r", "tele_da", "tele_z2", "tele_s", "tele_cg"})
                ASSERT_GT(base::MCopy((std::string("/usr/lav/idx/") + nome + ".*").c_str(),
                                      cartella.c_str()),
                          0);
        }
    }

    // The sender of the run's element, with the data the file's header needs.
    void mittente() {
        toolbox::AISArchivio arc;
        ASSERT_TRUE(arc.OpenTable("/usr/lav/base/ced", 3, 2));
        auto r = pds_.RecordVuoto(8);
        r->ImpostaNumeroArchivio(arc.NumeroArchivio());
        r->Campo("CDREC")->ImpostaValore("ced ");
        ASSERT_EQ(r->Refresh(true), 0);
        r->Campo("CDCF_PI")->ImpostaValore("01234567897");
        r->Campo("CDRAG")->ImpostaValore("STUDIO PROVA");
        r->Campo("CDCFRESPTRAS")->ImpostaValore("RSSMRA80A01H501U");
        r->Campo("CDCF_PI_SH")->ImpostaValore("01234567897");
        r->Campo("CDSEDEINPS")->ImpostaValore("7000");
        r->Campo("CDMITTIP")->ImpostaIntero(2);
        ASSERT_EQ(r->Save(3), 0);
    }

    // The key of the position's company record of March 2024.
    template <class Record>
    static void chiaveAtele(Record& r, int azienda, const char* matricola) {
        r.Campo("ATTR")->ImpostaValore("A");
        r.Campo("ATANNO")->ImpostaIntero(2024);
        r.Campo("ATMESE")->ImpostaIntero(3);
        r.Campo("ATCODAZI")->ImpostaIntero(azienda);
        r.Campo("ATMATRINPS")->ImpostaValore(matricola);
    }

    // The key of a worker's record of March 2024 (kind and period letters, position, tax code,
    // first element).
    template <class Record>
    static void chiaveMtele(Record& r, const char* tipo, const char* matricola, const char* cf) {
        r.Campo("MTTR_PER")->ImpostaValore(tipo);
        r.Campo("MTANNO")->ImpostaIntero(2024);
        r.Campo("MTMESE")->ImpostaIntero(3);
        r.Campo("MTMATRINPS")->ImpostaValore(matricola);
        r.Campo("MTCFDIP")->ImpostaValore(cf);
        r.Campo("MTNUMELE")->ImpostaIntero(1);
    }

    void posizione(int azienda, const char* matricola, const char* trattQuotaLav = "",
                   const char* tipoRegistrazione = "", int mittente = 0) {
        toolbox::AISArchivio arc;
        ASSERT_TRUE(arc.OpenTable("/usr/lav/base/atele", 3, 2));
        auto r = pds_.RecordVuoto(3);
        r->ImpostaNumeroArchivio(arc.NumeroArchivio());
        chiaveAtele(*r, azienda, matricola);
        r->Campo("ATDATRQUOLAV")->ImpostaValore(trattQuotaLav);
        r->Campo("ATTIPREG")->ImpostaValore(tipoRegistrazione);
        r->Campo("ATCODMIT")->ImpostaIntero(mittente);
        if (*matricola == '\0') {
            // The collaborators' record: the company's postal code and town code.
            r->Campo("AT_CODICE_ANAGRAFICO")->ImpostaValore("00100");
            r->Campo("AT_CODICE_ANAGRAFICO_2")->ImpostaValore("058091");
            // The public employees' list: the entity's progressive and who signs for it.
            r->Campo("ATPRGAZIENDA")->ImpostaValore("00001");
            r->Campo("ATCFRAPPFIRM")->ImpostaValore("RSSMRA80A01H501U");
        }
        ASSERT_EQ(r->Save(1), 0);
    }

    // The company declaration of a position as the monthly computation stored it: head count,
    // workforce, number of individual declarations, debit and credit totals.
    void datiCalcolati(int azienda, const char* matricola, int lavoratori, int forza, int denunce,
                       const char* debito, const char* credito) {
        toolbox::AISArchivio arc;
        ASSERT_TRUE(arc.OpenTable("/usr/lav/base/atele", 3, 2));
        auto r = pds_.RecordVuoto(3);
        r->ImpostaNumeroArchivio(arc.NumeroArchivio());
        chiaveAtele(*r, azienda, matricola);
        ASSERT_EQ(r->Refresh(true), 0);
        r->Campo("ATDANUMLAV")->ImpostaIntero(lavoratori);
        r->Campo("ATDAFORAZI")->ImpostaIntero(forza);
        r->Campo("ATDADATQUANUM")->ImpostaIntero(denunce);
        ASSERT_TRUE(r->Campo("ATDADATQUADEB")->ImpostaValore(debito));
        ASSERT_TRUE(r->Campo("ATDADATQUACRE")->ImpostaValore(credito));
        ASSERT_EQ(r->Save(3), 0);
    }

    // A worker's part-time percentage and number of monthly pays, as his data of the month hold
    // them.
    void datiContrattuali(int azienda, const char* matricola, const char* cf,
                          const char* percentuale, const char* mensilita) {
        toolbox::AISArchivio arc;
        ASSERT_TRUE(arc.OpenTable(fmt::format("/usr/lav/{:04d}/mtele", azienda), 3, 2));
        auto r = pds_.RecordVuoto(4);
        r->ImpostaNumeroArchivio(arc.NumeroArchivio());
        chiaveMtele(*r, "DC", matricola, cf);
        ASSERT_EQ(r->Refresh(true), 0);
        ASSERT_TRUE(r->Campo("MTDPERCPT")->ImpostaValore(percentuale));
        ASSERT_TRUE(r->Campo("MTDNUMMENS")->ImpostaValore(mensilita));
        ASSERT_EQ(r->Save(3), 0);
    }

    // One field of a worker's record of the month, rewritten.
    void campoLavoratore(int azienda, const char* matricola, const char* cf, const char* campo,
                         const char* valore) {
        toolbox::AISArchivio arc;
        ASSERT_TRUE(arc.OpenTable(fmt::format("/usr/lav/{:04d}/mtele", azienda), 3, 2));
        auto r = pds_.RecordVuoto(4);
        r->ImpostaNumeroArchivio(arc.NumeroArchivio());
        chiaveMtele(*r, "DC", matricola, cf);
        ASSERT_EQ(r->Refresh(true), 0);
        ASSERT_TRUE(r->Campo(campo)->ImpostaValore(valore));
        ASSERT_EQ(r->Save(3), 0);
    }

    // An agricultural position of the month and its workers: tax code and agricultural position.
    void posizioneAgricola(int azienda, const char* matricola, const char* cida,
                           std::initializer_list<std::pair<const char*, const char*>> elenco,
                           const char* tipoManodopera = "1") {
        {
            toolbox::AISArchivio arc;
            ASSERT_TRUE(arc.OpenTable("/usr/lav/base/ateldmag", 3, 2));
            auto r = pds_.RecordVuoto(35);
            r->ImpostaNumeroArchivio(arc.NumeroArchivio());
            chiaveAtele(*r, azienda, matricola);
            r->Campo("DMAGA_SOMCIDA")->ImpostaValore(cida);
            r->Campo("DMAGA_TIPMAN")->ImpostaValore(tipoManodopera);
            ASSERT_EQ(r->Save(1), 0);
        }
        toolbox::AISArchivio arc;
        ASSERT_TRUE(arc.OpenTable(fmt::format("/usr/lav/{:04d}/mtele", azienda), 3, 2));
        for (const auto& [cf, cidaLavoratore] : elenco) {
            scheda(azienda, cf, true);
            auto r = pds_.RecordVuoto(26);
            r->ImpostaNumeroArchivio(arc.NumeroArchivio());
            chiaveMtele(*r, "MC", matricola, cf);
            // The position's own CIDA, which the file declares, and the key's.
            r->Campo("DMAGD_CIDA")->ImpostaValore(cidaLavoratore);
            r->Campo("DMAGD_SOMCIDA")->ImpostaValore(cidaLavoratore);
            r->Campo("DMAGD_TIPMAN")->ImpostaValore(tipoManodopera);
            ASSERT_EQ(r->Save(1), 0);
        }
    }

    // The sent flag of a worker of the month.
    std::string inviato(int azienda, int layout, const char* tipo, const char* matricola,
                        const char* cf, const char* campo) {
        toolbox::AISArchivio arc;
        if (!arc.OpenTable(fmt::format("/usr/lav/{:04d}/mtele", azienda), 1, 1)) return "?";
        auto r = pds_.RecordVuoto(layout);
        r->ImpostaNumeroArchivio(arc.NumeroArchivio());
        r->Campo("MTTR_PER")->ImpostaValore(tipo);
        r->Campo("MTANNO")->ImpostaIntero(2024);
        r->Campo("MTMESE")->ImpostaIntero(3);
        r->Campo("MTMATRINPS")->ImpostaValore(matricola);
        r->Campo("MTCFDIP")->ImpostaValore(cf);
        r->Campo("MTNUMELE")->ImpostaIntero(1);
        if (r->Refresh() != 0) return "?";
        return r->Campo(campo)->Valore();
    }

    // The workers of the month; each is also in the company's registry and, unless told
    // otherwise, among the workers picked in the wizard.
    void lavoratori(int azienda, std::initializer_list<Lavoratore> elenco, bool scelti = true) {
        toolbox::AISArchivio arc;
        ASSERT_TRUE(arc.OpenTable(fmt::format("/usr/lav/{:04d}/mtele", azienda), 3, 2));
        for (const auto& l : elenco) {
            scheda(azienda, l.codiceFiscale, scelti);
            const bool pubblico = l.tipo[0] == 'I';
            auto r = pds_.RecordVuoto(pubblico ? 19 : 4);
            r->ImpostaNumeroArchivio(arc.NumeroArchivio());
            r->Campo("MTTR_PER")->ImpostaValore(l.tipo);
            r->Campo("MTANNO")->ImpostaIntero(2024);
            r->Campo("MTMESE")->ImpostaIntero(3);
            r->Campo("MTMATRINPS")->ImpostaValore(l.matricola);
            r->Campo("MTCFDIP")->ImpostaValore(l.codiceFiscale);
            r->Campo("MTNUMELE")->ImpostaIntero(1);
            r->Campo("MTCOGN")->ImpostaValore(l.cognome);
            r->Campo("MTNOME")->ImpostaValore(nomeLavoratori_);
            if (pubblico) {
                // Working in Rome.
                r->Campo("DM1_SLCAP")->ImpostaValore("00100");
                r->Campo("DM1_SLCODCOM")->ImpostaValore("H501");
            } else {
                // An office worker, full-time, open-ended, of the ordinary contribution type.
                r->Campo("MT_TIPO_LAVORATORE")->ImpostaValore("2");
                r->Campo("MTDQUAL2")->ImpostaValore("F");
                r->Campo("MT_TEMPO_DETERMINATO")->ImpostaValore("I");
                r->Campo("MTDTIPCON")->ImpostaValore("00");
                // The tertiary sector's national contract.
                if (l.tipo[0] == 'D') r->Campo("MTDCODCONTR4")->ImpostaValore("H011");
            }
            if (l.tipo[0] == 'C') {
                // A project collaborator at 24.00 %.
                r->Campo("MT_TIPO_RAPPORTO")->ImpostaValore("02");
                r->Campo("MT_ALIQUOTA_COLLABORATORE")->ImpostaValore("2400");
                r->Campo("MTCDAL")->ImpostaIntero(periodoCollaboratori_.first);
                r->Campo("MTCAL")->ImpostaIntero(periodoCollaboratori_.second);
            }
            r->Campo(pubblico ? "DM1_INVIATO" : "MTINVIATO")->ImpostaValore(l.inviato);
            r->Campo("MTDTIPREG")->ImpostaValore(l.tipoRegistrazione);
            ASSERT_EQ(r->Save(1), 0);
        }
    }

    // The first name of the workers written from then on.
    const char* nomeLavoratori_ = "";
    // The first and last day of the collaborators written from then on (day numbers; none by
    // default).
    std::pair<int32_t, int32_t> periodoCollaboratori_{};

    void scheda(int azienda, const char* codiceFiscale, bool scelto) {
        const std::string registro = fmt::format("/usr/lav/{:04d}/dip", azienda);
        if (base::Exists((registro + ".dat").c_str()) != 1)
            testing::creaArchivio("lavdip", registro);
        const int codice = ++ultimoCodice_;
        toolbox::AISRecord r(pds::lavdip::tracciato);
        r.Campo("LV_TIPO")->ImpostaValore("A");
        r.Campo("LV_NUMERO")->ImpostaIntero(codice);
        r.Campo("LV_ANNO")->ImpostaIntero(0);
        r.Campo("LV_CODICE_LAVORATORE")->ImpostaValore(codiceFiscale);
        ASSERT_EQ(testing::aggiungiRecord(registro, r.Buffer()), 0);
        if (scelto) {
            std::ofstream f(contesto_.CartellaWizard() + "/lavoratori_invio.txt", std::ios::app);
            f << codice << "\n";
        }
    }

    // The entity and the seat of service of a public employee of the month, as the declarations
    // editor copies them from the company's public-sector tables.
    void entePubblico(int azienda, const char* cf, const char* ente, const char* sede,
                      const char* nomeSede) {
        toolbox::AISArchivio arc;
        ASSERT_TRUE(arc.OpenTable(fmt::format("/usr/lav/{:04d}/mtele", azienda), 3, 2));
        auto r = pds_.RecordVuoto(19);
        r->ImpostaNumeroArchivio(arc.NumeroArchivio());
        r->Campo("MTTR_PER")->ImpostaValore("IC");
        r->Campo("MTANNO")->ImpostaIntero(2024);
        r->Campo("MTMESE")->ImpostaIntero(3);
        r->Campo("MTMATRINPS")->ImpostaValore("");
        r->Campo("MTCFDIP")->ImpostaValore(cf);
        r->Campo("MTNUMELE")->ImpostaIntero(1);
        ASSERT_EQ(r->Refresh(true), 0) << cf;
        const std::pair<const char*, const char*> campi[] = {
            {"DM1_FRPARIVAA", ente},        {"DM1_EAPRGAZI", "00001"},
            {"DM1_FRCOATECO7A", "841100"},  {"DM1_FRRAGA", "MINISTERO DELLE PROVE"},
            {"DM1_EAFORMGIURU", "2.7.5.1"}, {"DM1_FRPARIVAS", sede},
            {"DM1_SSPRGAZI", "00002"},      {"DM1_FRCODIDSPTS", "ABC1234"},
            {"DM1_FRRAGS", nomeSede}};
        for (const auto& [campo, valore] : campi)
            ASSERT_TRUE(r->Campo(campo)->ImpostaValore(valore)) << campo;
        ASSERT_EQ(r->Save(3), 0);
    }

    struct AltroImporto {
        const char* tipo;  // "Z2" or "AC"
        int mese;
        int annoRif;
        int meseRif;
        int cassa;
        const char* tipologia;
        const char* importo;
    };

    // The public-sector company amounts of the year 2024.
    void altriImporti(int azienda, std::initializer_list<AltroImporto> righe) {
        toolbox::AISArchivio arc;
        ASSERT_TRUE(arc.OpenTable(fmt::format("/usr/lav/{:04d}/tele_z2", azienda), 3, 2));
        int progressivo = 0;
        for (const auto& riga : righe) {
            auto r = pds_.RecordVuoto(22);
            r->ImpostaNumeroArchivio(arc.NumeroArchivio());
            r->Campo("DMB_Z2TREC")->ImpostaValore(riga.tipo);
            r->Campo("DMB_Z2ANNO")->ImpostaIntero(2024);
            r->Campo("DMB_Z2MESE")->ImpostaIntero(riga.mese);
            r->Campo("DMB_Z2PROG")->ImpostaIntero(++progressivo);
            r->Campo("DMB_Z2ANNORIF")->ImpostaIntero(riga.annoRif);
            r->Campo("DMB_Z2MESERIF")->ImpostaIntero(riga.meseRif);
            r->Campo("DMB_Z2CASSA")->ImpostaIntero(riga.cassa);
            const bool dovuto = std::string_view(riga.tipo) == "Z2";
            r->Campo(dovuto ? "DMB_Z2TIPOLVERS" : "DMB_TIPCONG")->ImpostaValore(riga.tipologia);
            ASSERT_TRUE(r->Campo("DMB_Z2IMPORTO")->ImpostaValore(riga.importo));
            ASSERT_EQ(r->Save(1), 0);
        }
    }

    void schemaDiProva() {
        std::ofstream schema(radice_.dati() + "/lav/base/" + NOME_SCHEMA_UNIEMENS);
        schema << SCHEMA_MAPPA_DI_PROVA;
    }

    void mappaDelProdotto() {
        std::filesystem::copy_file(prova::origineSorgenti() / "data/lav/base/uniemens.xml",
                                   radice_.dati() + "/lav/base/uniemens.xml",
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(prova::origineSorgenti() / "schemas/uniemens/UniEMENSind.xsd",
                                   radice_.dati() + "/lav/base/" + NOME_SCHEMA_UNIEMENS,
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // The file of the run checked against INPS's schema.
    void passaLoSchema() { prova::filePassaLoSchemaUniemens(fileSalvato_); }

    void righeAziendali(
        int azienda,
        std::initializer_list<std::tuple<const char*, int, const char*, const char*>> righe) {
        toolbox::AISArchivio arc;
        ASSERT_TRUE(arc.OpenTable(fmt::format("/usr/lav/{:04d}/tele_da", azienda), 3, 2));
        int progressivo = 0;
        for (const auto& [codice, mese, matricola, codiceIs] : righe) {
            auto r = pds_.RecordVuoto(12);
            r->ImpostaNumeroArchivio(arc.NumeroArchivio());
            r->Campo("TDATR")->ImpostaValore(codice);
            r->Campo("TDAANNO")->ImpostaIntero(2024);
            r->Campo("TDAMESE")->ImpostaIntero(mese);
            r->Campo("TDAMATRINPS")->ImpostaValore(matricola);
            r->Campo("TDAPROREC")->ImpostaIntero(++progressivo);
            r->Campo("DA_CODICE_IS")->ImpostaValore(codiceIs);
            ASSERT_EQ(r->Save(1), 0);
        }
    }

    // One company-declaration row of March 2024 with the given fields.
    void rigaAziendale(int azienda, const char* codice, int progressivo, const char* matricola,
                       std::initializer_list<std::pair<const char*, const char*>> campi) {
        toolbox::AISArchivio arc;
        ASSERT_TRUE(arc.OpenTable(fmt::format("/usr/lav/{:04d}/tele_da", azienda), 3, 2));
        auto r = pds_.RecordVuoto(12);
        r->ImpostaNumeroArchivio(arc.NumeroArchivio());
        r->Campo("TDATR")->ImpostaValore(codice);
        r->Campo("TDAANNO")->ImpostaIntero(2024);
        r->Campo("TDAMESE")->ImpostaIntero(3);
        r->Campo("TDAMATRINPS")->ImpostaValore(matricola);
        r->Campo("TDAPROREC")->ImpostaIntero(progressivo);
        for (const auto& [campo, valore] : campi)
            ASSERT_TRUE(r->Campo(campo)->ImpostaValore(valore)) << campo;
        ASSERT_EQ(r->Save(1), 0);
    }

    struct Autorizzazione {
        const char* numero;
        const char* tipo;
        const char* importo;
    };
    struct Conguaglio {
        const char* codice;  // "AD" or "AC"
        int autorizzazione;  // the progressive of the authorisation
        const char* causale;
        const char* importo;
    };

    // The wage-supplement authorisations of a position in March 2024, numbered from 1, and
    // their recoveries.
    void autorizzazioniCig(int azienda, const char* matricola,
                           std::initializer_list<Autorizzazione> autorizzazioni,
                           std::initializer_list<Conguaglio> conguagli) {
        const std::string cartella = fmt::format("/usr/lav/{:04d}", azienda);
        ASSERT_GT(base::MCopy("/usr/lav/idx/tele_cig.*", cartella.c_str()), 0);
        {
            toolbox::AISArchivio arc;
            ASSERT_TRUE(arc.OpenTable(cartella + "/tele_da", 3, 2));
            int progressivo = 0;
            for (const auto& a : autorizzazioni) {
                auto r = pds_.RecordVuoto(12);
                r->ImpostaNumeroArchivio(arc.NumeroArchivio());
                r->Campo("TDATR")->ImpostaValore("CC");
                r->Campo("TDAANNO")->ImpostaIntero(2024);
                r->Campo("TDAMESE")->ImpostaIntero(3);
                r->Campo("TDAMATRINPS")->ImpostaValore(matricola);
                r->Campo("TDAPROREC")->ImpostaIntero(++progressivo);
                r->Campo("TDACIGAUT")->ImpostaValore(a.numero);
                r->Campo("TDACIGTIP")->ImpostaValore(a.tipo);
                ASSERT_TRUE(r->Campo("TDACIGIMP")->ImpostaValore(a.importo));
                ASSERT_EQ(r->Save(1), 0);
            }
        }
        toolbox::AISArchivio arc;
        ASSERT_TRUE(arc.OpenTable(cartella + "/tele_cig", 3, 2));
        int progressivo = 0;
        for (const auto& c : conguagli) {
            auto r = pds_.RecordVuoto(17);
            r->ImpostaNumeroArchivio(arc.NumeroArchivio());
            const bool debito = std::string_view(c.codice) == "AD";
            r->Campo("TCCTR")->ImpostaValore(c.codice);
            r->Campo("TCCANNO")->ImpostaIntero(2024);
            r->Campo("TCCMESE")->ImpostaIntero(3);
            r->Campo("TCCMATRINPS")->ImpostaValore(matricola);
            r->Campo("TCCNUMELE")->ImpostaIntero(c.autorizzazione);
            r->Campo("TCCPROREC")->ImpostaIntero(++progressivo);
            r->Campo(debito ? "CIG_CODICE_AD" : "CIG_CODICE_AC")->ImpostaValore(c.causale);
            ASSERT_TRUE(
                r->Campo(debito ? "CIG_IMPORTO_AD" : "CIG_IMPORTO_AC")->ImpostaValore(c.importo));
            ASSERT_EQ(r->Save(1), 0);
        }
    }

    int esegui() {
        cInvioTele invio;
        invio.ClsChildApp(&contesto_);
        invio.Pds(&pds_);
        invio.RecOpzioni(opzioni_.get());
        invio.Wizard(&wizard_);
        const int esito = invio.InvioTelematico();
        fileSalvato_ = invio.FileSalvato();
        fileNonValido_ = invio.FileNonValido();
        report_ = invio.PercorsoReport();
        logErrori_ = invio.PercorsoLogErrori();
        return esito;
    }

    std::vector<std::string> righeReport() const {
        std::vector<std::string> righe;
        std::ifstream f(report_);
        for (std::string r; std::getline(f, r);) {
            if (!r.empty() && r.back() == '\r') r.pop_back();
            righe.push_back(r);
        }
        return righe;
    }

    testing::RadiceTemporanea radice_{true};
    shell::ClsClientApplication contesto_;
    toolbox::PdsDescrittore pds_;
    std::unique_ptr<toolbox::AISRecord> opzioni_;
    ui::WizardProcedura wizard_;
    PresentatoreFinto presentatore_;
    std::string fileSalvato_;
    std::string fileNonValido_;
    std::string report_;
    std::string logErrori_;
    int ultimoCodice_ = 0;
};

TEST_F(InvioFile, DueAziendeUnaConDuePosizioniEUnaVuota) {
    ditte({1, 2});
    posizione(1, "");
    posizione(1, "1111111111");
    {
        // The second position's month carries the extra-contribution causal of its
        // entertainment workers' company: without one the file has none.
        toolbox::AISArchivio arc;
        ASSERT_TRUE(arc.OpenTable("/usr/lav/base/atele", 3, 2));
        auto r = pds_.RecordVuoto(3);
        r->ImpostaNumeroArchivio(arc.NumeroArchivio());
        chiaveAtele(*r, 1, "2222222222");
        r->Campo("AT_MOMCODCAU")->ImpostaValore("044");
        ASSERT_EQ(r->Save(1), 0);
    }
    lavoratori(1, {{"DC", "1111111111", "RSSMRA80A01H501U", "ROSSI"},
                   {"DC", "1111111111", "BNCLGU80A01H501A", "BIANCHI"},
                   {"DC", "2222222222", "VRDGPP80A01H501U", "VERDI"},
                   {"EC", "2222222222", "SPTLRA80A01H501W", "SPORTIVI"},
                   {"CC", "", "NRIFBA80A01H501X", "NERI"},
                   {"IC", "", "GLLMRC80A01H501O", "GALLI"}});
    ASSERT_EQ(esegui(), InvioSalvato);
    ASSERT_FALSE(fileSalvato_.empty());

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto radice = doc.document_element();
    EXPECT_STREQ(radice.name(), "DenunceMensili");
    EXPECT_STREQ(radice.first_child().name(), "DatiMittente");
    EXPECT_EQ(radice.select_nodes("DatiMittente").size(), 1u);
    // The sender of the run's element, read from the sender table.
    EXPECT_STREQ(radice.child("DatiMittente").child_value("CFPersonaMittente"), "7");
    const auto aziende = radice.select_nodes("Azienda");
    ASSERT_EQ(aziende.size(), 1u);
    const auto azienda = aziende.first().node();
    const auto posizioni = azienda.select_nodes("PosContributiva");
    ASSERT_EQ(posizioni.size(), 2u);
    for (const auto& p : posizioni) {
        EXPECT_STREQ(p.node().child_value("Composizione"), "01");
        EXPECT_EQ(p.node().select_nodes("DenunciaAziendale").size(), 1u);
    }
    EXPECT_EQ(posizioni[0].node().select_nodes("DenunciaIndividuale").size(), 2u);
    EXPECT_EQ(posizioni[1].node().select_nodes("DenunciaIndividuale").size(), 1u);
    // A required total without a value is written "0".
    EXPECT_STREQ(posizioni[0].node().child("DenunciaAziendale").child_value("NumDenIndiv"), "0");
    EXPECT_EQ(azienda.select_nodes("ListaCollaboratori/Collaboratore").size(), 1u);
    EXPECT_EQ(azienda.select_nodes("ListaPosPA/PosPA/D0_DenunciaIndividuale").size(), 1u);
    // Paying body, entity and seat without data are left out.
    EXPECT_FALSE(azienda.select_node("ListaPosPA/EnteVersanteMEF"));
    EXPECT_FALSE(azienda.child("ListaPosPA").attribute("TipoListaPosPA"));
    EXPECT_FALSE(azienda.select_node("ListaPosPA/PosPA/EnteAppartenenza"));
    EXPECT_FALSE(azienda.select_node("ListaPosPA/PosPA/SedeServizio"));
    // The entertainment worker of the second position, closed by its extra-contribution cause.
    EXPECT_STREQ(
        azienda.select_node("PosSportSpet/DenIndivPosSportSpet/CFLavoratore").node().child_value(),
        "SPTLRA80A01H501W");
    EXPECT_EQ(azienda.select_nodes("PosSportSpet/CausaleExtracontributiva").size(), 1u);

    const auto righe = righeReport();
    ASSERT_GE(righe.size(), 12u);
    EXPECT_EQ(righe[0].rfind("Inizio esportazione - ore ", 0), 0u);
    EXPECT_EQ(righe[2], fnRigaIntestazioneReportInvio(false));
    EXPECT_EQ(righe[4], fnRigaMeseReportInvio(2024, 3));
    ContatoriInvio a;
    a.dipendenti = 3;
    a.collaboratori = 1;
    a.exInpdap = 1;
    EXPECT_EQ(righe[5], fnRigaAziendaReportInvio("ALFA SPA", a, false));
    EXPECT_EQ(righe[6], fnRigaAziendaReportInvio("BETA SRL", ContatoriInvio{}, false));
    EXPECT_EQ(righe[8], fnRigaTotaliReportInvio(a, false));
    EXPECT_EQ(righe[12], "Totale aziende elaborate  : 2");
    EXPECT_EQ(righe[13], "Totale aziende esportate  : 1");
    EXPECT_EQ(presentatore_.percorsi.size(), 1u);
}

// The handler's answers inside a worker's declaration: own text, zero, left out when empty, left
// out without content, and names no rule knows written as mapped.
TEST_F(InvioFile, RisposteDelGestore) {
    ditte({1});
    posizione(1, "1111111111");
    lavoratori(1, {{"DC", "1111111111", "RSSMRA80A01H501U", "ROSSI"}});
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto d =
        doc.document_element().select_node("Azienda/PosContributiva/DenunciaIndividuale");
    ASSERT_TRUE(d);
    EXPECT_STREQ(d.node().child("Periodo").child_value("AnnoMeseDenuncia"), "2024-03");
    EXPECT_STREQ(d.node().child("Qualifica").child_value("Composizione"), "01");
    EXPECT_STREQ(d.node().child_value("Sconosciuto"), "ROSSI");
    // MTNOME is empty: Assunzione is left out, and FondiSpeciali with it for want of content.
    EXPECT_FALSE(d.node().child("Assunzione"));
    EXPECT_FALSE(d.node().child("FondiSpeciali"));
    // The contract hours come from a field the worker record does not hold: left out.
    EXPECT_FALSE(d.node().child("OrarioContrattuale"));
    EXPECT_STREQ(d.node().parent().child("DenunciaAziendale").child_value("NumDenIndiv"), "0");
}

// Company declaration items: one element per row of the position and month, the row loaded
// into the element; a container present only when rows exist. The workers' share is declared
// withheld unless the position says otherwise.
TEST_F(InvioFile, RigheDellaDenunciaAziendale) {
    ditte({1});
    posizione(1, "1111111111");
    posizione(1, "2222222222", "N");
    lavoratori(1, {{"DC", "1111111111", "RSSMRA80A01H501U", "ROSSI"},
                   {"DC", "2222222222", "VRDGPP80A01H501U", "VERDI"}});
    righeAziendali(1, {{"IS", 3, "1111111111", "AB01"},
                       {"IS", 3, "1111111111", "CD02"},
                       {"IS", 4, "1111111111", "XX99"},
                       {"FI", 3, "1111111111", ""}});
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto aziendali =
        doc.document_element().select_nodes("Azienda/PosContributiva/DenunciaAziendale");
    ASSERT_EQ(aziendali.size(), 2u);
    const auto prima = aziendali[0].node();
    const auto info = prima.select_nodes("InfoStat/CodiceInfoStat");
    ASSERT_EQ(info.size(), 2u);
    EXPECT_STREQ(info[0].node().child_value(), "AB01");
    EXPECT_STREQ(info[1].node().child_value(), "CD02");
    EXPECT_EQ(prima.select_nodes("FondoInterprof").size(), 1u);
    const auto seconda = aziendali[1].node();
    EXPECT_STREQ(prima.child_value("TrattQuotaLav"), "S");
    EXPECT_STREQ(seconda.child_value("TrattQuotaLav"), "N");
    EXPECT_FALSE(seconda.child("InfoStat"));
    EXPECT_FALSE(seconda.child("FondoInterprof"));
}

// An archive that a reader cannot open is not silently dropped: the error log and the report
// say the file is incomplete.
TEST_F(InvioFile, ArchivioIlleggibileSegnalato) {
    ditte({1});
    posizione(1, "1111111111");
    lavoratori(1, {{"DC", "1111111111", "RSSMRA80A01H501U", "ROSSI"}});
    for (const char* est : {".dat", ".idx"})
        std::filesystem::remove(radice_.cartellaDati("/usr/lav/0001") + "/tele_da" + est);
    ASSERT_EQ(esegui(), InvioSalvato);
    const auto righe = righeReport();
    EXPECT_NE(std::find_if(righe.begin(), righe.end(),
                           [](const std::string& r) { return r.rfind("ATTENZIONE", 0) == 0; }),
              righe.end());
}

TEST_F(InvioFile, NienteDaEsportareNessunFile) {
    ditte({2});
    EXPECT_EQ(esegui(), InvioNienteDaEsportare);
    EXPECT_TRUE(fileSalvato_.empty());
    const auto righe = righeReport();
    ASSERT_EQ(righe.size(), 12u);
    EXPECT_EQ(righe[0].rfind("Inizio esportazione - ore ", 0), 0u);
    EXPECT_EQ(righe[4], fnRigaMeseReportInvio(2024, 3));
    EXPECT_EQ(righe[5], fnRigaAziendaReportInvio("BETA SRL", ContatoriInvio{}, false));
    EXPECT_EQ(righe[7], fnRigaTotaliReportInvio(ContatoriInvio{}, false));
    EXPECT_EQ(righe[9].rfind("Fine esportazione - ore ", 0), 0u);
    EXPECT_EQ(righe[11], "Totale aziende elaborate  : 1");
}

TEST_F(InvioFile, OpzioniDelGiro) {
    struct Caso {
        const char* cevid;
        size_t individuali;
        size_t aziendali;
        size_t collaboratori;
        size_t pubblici;
    };
    const Caso casi[] = {
        {" ", 1, 1, 1, 1},
        // No company declarations.
        {"S", 1, 0, 1, 1},
        // Company declarations only: no individual declaration, no public-sector worker.
        {"A", 0, 1, 1, 0},
    };
    ditte({1});
    posizione(1, "");
    posizione(1, "1111111111");
    lavoratori(1, {{"DC", "1111111111", "RSSMRA80A01H501U", "ROSSI"},
                   {"CC", "", "NRIFBA80A01H501X", "NERI"},
                   {"IC", "", "GLLMRC80A01H501O", "GALLI"}});
    for (const auto& c : casi) {
        opzioni_->Campo("TMPCEVID")->ImpostaValore(c.cevid);
        ASSERT_EQ(esegui(), InvioSalvato) << c.cevid;
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
        const auto az = doc.document_element().child("Azienda");
        EXPECT_EQ(az.select_nodes("PosContributiva").size(), 1u) << c.cevid;
        EXPECT_EQ(az.select_nodes("PosContributiva/DenunciaIndividuale").size(), c.individuali)
            << c.cevid;
        EXPECT_EQ(az.select_nodes("PosContributiva/DenunciaAziendale").size(), c.aziendali)
            << c.cevid;
        EXPECT_EQ(az.select_nodes("ListaCollaboratori/Collaboratore").size(), c.collaboratori)
            << c.cevid;
        EXPECT_EQ(az.select_nodes("ListaPosPA/PosPA/D0_DenunciaIndividuale").size(), c.pubblici)
            << c.cevid;
    }
}

// The kind of registration of the run keeps the employees and the company declarations of that
// kind only; a position of another sender is not walked.
TEST_F(InvioFile, TipoRegistrazioneEMittente) {
    struct Caso {
        const char* tipoRegistrazione;
        long mittente;
        std::vector<std::string> individuali;
        std::vector<std::string> aziendali;  // positions with a company declaration
    };
    const Caso casi[] = {
        // One company: the workers in the order they were picked.
        {"TT",
         0,
         {"RSSMRA80A01H501U", "BNCLGU80A01H501A", "VRDGPP80A01H501U"},
         {"1111111111", "2222222222"}},
        {"RS", 0, {"RSSMRA80A01H501U"}, {"1111111111"}},
        {"TT", 7, {"NRIFBA80A01H501X"}, {"3333333333"}},
    };
    ditte({1});
    posizione(1, "1111111111", "", "RS");
    posizione(1, "2222222222");
    posizione(1, "3333333333", "", "", 7);
    lavoratori(1, {{"DC", "1111111111", "RSSMRA80A01H501U", "ROSSI", "", "RS"},
                   {"DC", "1111111111", "BNCLGU80A01H501A", "BIANCHI"},
                   {"DC", "2222222222", "VRDGPP80A01H501U", "VERDI"},
                   {"DC", "3333333333", "NRIFBA80A01H501X", "NERI"}});
    for (const auto& c : casi) {
        opzioni_->Campo("TMPPROAZ")->ImpostaValore(c.tipoRegistrazione);
        opzioni_->Campo("TMPRINAI")->ImpostaIntero(c.mittente);
        ASSERT_EQ(esegui(), InvioSalvato) << c.tipoRegistrazione << c.mittente;
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
        const auto az = doc.document_element().child("Azienda");
        std::vector<std::string> individuali;
        for (const auto& n : az.select_nodes("PosContributiva/DenunciaIndividuale/CFLavoratore"))
            individuali.emplace_back(n.node().child_value());
        EXPECT_EQ(individuali, c.individuali) << c.tipoRegistrazione << c.mittente;
        std::vector<std::string> aziendali;
        for (const auto& n : az.select_nodes("PosContributiva[DenunciaAziendale]/Matricola"))
            aziendali.emplace_back(n.node().child_value());
        EXPECT_EQ(aziendali, c.aziendali) << c.tipoRegistrazione << c.mittente;
    }
}

TEST_F(InvioFile, FiltroPosizione) {
    ditte({1});
    posizione(1, "1111111111");
    posizione(1, "2222222222");
    lavoratori(1, {{"DC", "1111111111", "RSSMRA80A01H501U", "ROSSI"},
                   {"DC", "2222222222", "VRDGPP80A01H501U", "VERDI"}});
    opzioni_->Campo("TMPINPS")->ImpostaValore("2222222222");
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto posizioni = doc.document_element().select_nodes("Azienda/PosContributiva");
    ASSERT_EQ(posizioni.size(), 1u);
    EXPECT_STREQ(posizioni[0].node().child("DenunciaIndividuale").child_value("CFLavoratore"),
                 "VRDGPP80A01H501U");
}

// With one company the workers are those picked in the wizard, found by their tax code; with
// several companies every worker of the archives is written.
TEST_F(InvioFile, UnaDittaSoloILavoratoriScelti) {
    ditte({1});
    posizione(1, "");
    posizione(1, "1111111111");
    lavoratori(1, {{"DC", "1111111111", "RSSMRA80A01H501U", "ROSSI"},
                   {"CC", "", "NRIFBA80A01H501X", "NERI"}});
    lavoratori(1,
               {{"DC", "1111111111", "BNCLGU80A01H501A", "BIANCHI"},
                {"CC", "", "GLLMRC80A01H501O", "GALLI"}},
               false);
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto az = doc.document_element().child("Azienda");
    const auto individuali = az.select_nodes("PosContributiva/DenunciaIndividuale/CFLavoratore");
    ASSERT_EQ(individuali.size(), 1u);
    EXPECT_STREQ(individuali[0].node().child_value(), "RSSMRA80A01H501U");
    const auto collaboratori = az.select_nodes("ListaCollaboratori/Collaboratore");
    ASSERT_EQ(collaboratori.size(), 1u);
    EXPECT_STREQ(collaboratori[0].node().child_value("CFCollaboratore"), "NRIFBA80A01H501X");
}

// The workers picked in the wizard are written in the order they were picked, each with every
// declaration of his in the position, whatever their order in the archive: a picked worker with
// no declaration of the kind in the position, one with two declarations, one whose tax code
// sorts before another's and one left out between them.
TEST_F(InvioFile, LavoratoriSceltiNelLoroOrdineConTutteLeLoroDenunce) {
    ditte({1});
    posizione(1, "");
    posizione(1, "1111111111");
    lavoratori(1, {{"DC", "1111111111", "VRDGPP80A01H501U", "VERDI"},
                   {"CC", "", "MRTLCU80A01H501V", "MARTINI"},
                   {"DC", "1111111111", "BNCLGU80A01H501A", "BIANCHI"}});
    lavoratori(1,
               {{"DC", "1111111111", "GLLMRC80A01H501O", "GALLI"},
                {"DC", "1111111111", "ZNNPLA80A01H501L", "ZANNI"}},
               false);
    {
        // Bianchi's second declaration of the month.
        toolbox::AISArchivio arc;
        ASSERT_TRUE(arc.OpenTable("/usr/lav/0001/mtele", 3, 2));
        auto r = pds_.RecordVuoto(4);
        r->ImpostaNumeroArchivio(arc.NumeroArchivio());
        chiaveMtele(*r, "DC", "1111111111", "BNCLGU80A01H501A");
        ASSERT_EQ(r->Refresh(true), 0);
        r->Campo("MTNUMELE")->ImpostaIntero(2);
        ASSERT_EQ(r->Save(2), 0);
    }
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto az = doc.document_element().child("Azienda");
    std::vector<std::string> individuali;
    for (const auto& n : az.select_nodes("PosContributiva/DenunciaIndividuale/CFLavoratore"))
        individuali.emplace_back(n.node().child_value());
    EXPECT_EQ(individuali, (std::vector<std::string>{"VRDGPP80A01H501U", "BNCLGU80A01H501A",
                                                     "BNCLGU80A01H501A"}));
    const auto collaboratori = az.select_nodes("ListaCollaboratori/Collaboratore");
    ASSERT_EQ(collaboratori.size(), 1u);
    EXPECT_STREQ(collaboratori[0].node().child_value("CFCollaboratore"), "MRTLCU80A01H501V");
}

// Each picked worker costs the run the same reads however many follow him in the position: a
// look-up that walked on to the end of the position would read 41 - i rows for the i-th of 40
// in the key's order, and the last 20 picked would not cost twice the 10 before them.
TEST_F(InvioFile, LavoratoriSceltiLettiOgnunoASePerQuantiNeSeguano) {
    ditte({1});
    posizione(1, "1111111111");
    std::vector<int> codici;
    for (int i = 0; i < 40; ++i) {
        // Born on the 1st to the 20th of January and of February 1980: the order of the key.
        const std::string cf = base::completaCodiceFiscale(
            fmt::format("RSSMRA80{}{:02d}H501", i < 20 ? 'A' : 'B', 1 + i % 20));
        lavoratori(1, {{"DC", "1111111111", cf.c_str(), "ROSSI"}}, false);
        codici.push_back(ultimoCodice_);
    }
    const auto letture = [&](std::size_t scelti) {
        std::ofstream f(contesto_.CartellaWizard() + "/lavoratori_invio.txt", std::ios::trunc);
        for (std::size_t i = 0; i < scelti; ++i)
            f << codici[i] << "\n";
        f.close();
        const long prima = isam::lettureArchivi();
        EXPECT_EQ(esegui(), InvioSalvato);
        return isam::lettureArchivi() - prima;
    };
    const long dieci = letture(10);
    const long venti = letture(20);
    const long quaranta = letture(40);
    EXPECT_GT(venti, dieci);
    EXPECT_EQ(quaranta - venti, 2 * (venti - dieci));
}

// A company whose tax code the register does not hold is not written, and the report says the
// file is incomplete.
TEST_F(InvioFile, AziendaSenzaCodiceFiscaleNonScritta) {
    ASSERT_TRUE(prova::creaRegistroDitte({{1, "ALFA SPA"}, {2, "BETA SRL"}, {3, "GAMMA SNC"}}));
    ditte({1, 3});
    posizione(1, "1111111111");
    posizione(3, "3333333333");
    lavoratori(1, {{"DC", "1111111111", "RSSMRA80A01H501U", "ROSSI"}});
    lavoratori(3, {{"DC", "3333333333", "VRDGPP80A01H501U", "VERDI"}});
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    EXPECT_EQ(doc.document_element().select_nodes("Azienda").size(), 1u);
    const auto righe = righeReport();
    EXPECT_NE(std::find_if(righe.begin(), righe.end(),
                           [](const std::string& r) { return r.rfind("ATTENZIONE", 0) == 0; }),
              righe.end());
}

// Leaving out the workers already sent: the file holds the others, which carry the sent flag once
// the file is saved; the next run then has nothing left to write and marks nothing.
TEST_F(InvioFile, FlagInviatiDopoIlSalvataggio) {
    ditte({1, 2});
    posizione(1, "");
    posizione(1, "1111111111");
    lavoratori(1, {{"DC", "1111111111", "RSSMRA80A01H501U", "ROSSI"},
                   {"DC", "1111111111", "BNCLGU80A01H501A", "BIANCHI", "S"},
                   {"CC", "", "NRIFBA80A01H501X", "NERI"},
                   {"IC", "", "GLLMRC80A01H501O", "GALLI"}});
    opzioni_->Campo("TMPINTES")->ImpostaValore("N");
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto individuali = doc.document_element().select_nodes(
        "Azienda/PosContributiva/DenunciaIndividuale/CFLavoratore");
    ASSERT_EQ(individuali.size(), 1u);
    EXPECT_STREQ(individuali[0].node().child_value(), "RSSMRA80A01H501U");
    struct Caso {
        int layout;
        const char* tipo;
        const char* matricola;
        const char* cf;
        const char* campo;
    };
    const Caso casi[] = {{4, "DC", "1111111111", "RSSMRA80A01H501U", "MTINVIATO"},
                         {4, "DC", "1111111111", "BNCLGU80A01H501A", "MTINVIATO"},
                         {4, "CC", "", "NRIFBA80A01H501X", "MTINVIATO"},
                         {19, "IC", "", "GLLMRC80A01H501O", "DM1_INVIATO"}};
    for (const auto& c : casi)
        EXPECT_EQ(inviato(1, c.layout, c.tipo, c.matricola, c.cf, c.campo), "S") << c.cf;

    EXPECT_EQ(esegui(), InvioNienteDaEsportare);
    EXPECT_TRUE(fileSalvato_.empty());
}

// A worker's record held by another program (the editor has him open) neither ends the walk of
// his position nor counts as sent: every worker is in the file, his flag write is told with its
// lock error, and his neighbours are marked.
TEST_F(InvioFile, LavoratoreTenutoDaAltriNellaDenunciaMaNonSegnato) {
    ditte({1});
    posizione(1, "");
    posizione(1, "1111111111");
    lavoratori(1, {{"DC", "1111111111", "RSSMRA80A01H501U", "ROSSI"},
                   {"DC", "1111111111", "BNCLGU80A01H501A", "BIANCHI"},
                   {"DC", "1111111111", "VRDGPP80A01H501U", "VERDI"}});
    {
        toolbox::AISArchivio altri;
        ASSERT_TRUE(altri.OpenTable("/usr/lav/0001/mtele", 3, 2));
        auto tenuto = pds_.RecordVuoto(4);
        tenuto->ImpostaNumeroArchivio(altri.NumeroArchivio());
        tenuto->Campo("MTTR_PER")->ImpostaValore("DC");
        tenuto->Campo("MTANNO")->ImpostaIntero(2024);
        tenuto->Campo("MTMESE")->ImpostaIntero(3);
        tenuto->Campo("MTMATRINPS")->ImpostaValore("1111111111");
        tenuto->Campo("MTCFDIP")->ImpostaValore("BNCLGU80A01H501A");
        tenuto->Campo("MTNUMELE")->ImpostaIntero(1);
        ASSERT_EQ(tenuto->Refresh(), 0);
        ASSERT_EQ(esegui(), InvioSalvato);
    }
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    std::vector<std::string> nelFile;
    for (const auto& n : doc.document_element().select_nodes(
             "Azienda/PosContributiva/DenunciaIndividuale/CFLavoratore"))
        nelFile.emplace_back(n.node().child_value());
    std::sort(nelFile.begin(), nelFile.end());
    EXPECT_EQ(nelFile, (std::vector<std::string>{"BNCLGU80A01H501A", "RSSMRA80A01H501U",
                                                 "VRDGPP80A01H501U"}));
    EXPECT_EQ(inviato(1, 4, "DC", "1111111111", "BNCLGU80A01H501A", "MTINVIATO"), "");
    EXPECT_EQ(inviato(1, 4, "DC", "1111111111", "RSSMRA80A01H501U", "MTINVIATO"), "S");
    EXPECT_EQ(inviato(1, 4, "DC", "1111111111", "VRDGPP80A01H501U", "MTINVIATO"), "S");
    EXPECT_NE(prova::contenutoFile(logErrori_).find("Errore <141>"), std::string::npos)
        << prova::contenutoFile(logErrori_);
}

// The output's folder goes away during the walk, so the final save fails: the run says so and
// nobody is marked as sent, so that the next run writes the same workers again.
TEST_F(InvioFile, SalvataggioFallitoNessunoInviato) {
    const std::string uscita = radice_.cartella() + "/uscita";
    std::filesystem::create_directories(uscita);
    struct Ambiente {
        std::string prima;
        bool cera;
        explicit Ambiente(const std::string& cartella) {
            const char* v = std::getenv("TMPDIR");
            cera = v != nullptr;
            if (cera) prima = v;
            ::setenv("TMPDIR", cartella.c_str(), 1);
        }
        ~Ambiente() {
            if (cera)
                ::setenv("TMPDIR", prima.c_str(), 1);
            else
                ::unsetenv("TMPDIR");
            base::impostaServizioMessaggi(nullptr);
        }
    } ambiente(uscita);
    // The first error box of the walk (the company items cannot be read) takes the folder away.
    struct Sottrae : base::ServizioMessaggi {
        std::string cartella;
        int mostra(const base::Messaggio&) override {
            std::filesystem::remove_all(cartella);
            return 0;
        }
    } sottrae;
    sottrae.cartella = uscita;
    base::impostaServizioMessaggi(&sottrae);
    ditte({1});
    posizione(1, "1111111111");
    lavoratori(1, {{"DC", "1111111111", "RSSMRA80A01H501U", "ROSSI"}});
    for (const char* est : {".dat", ".idx"})
        std::filesystem::remove(radice_.cartellaDati("/usr/lav/0001") + "/tele_da" + est);
    EXPECT_EQ(esegui(), InvioSalvataggioFallito);
    EXPECT_TRUE(fileSalvato_.empty());
    EXPECT_EQ(inviato(1, 4, "DC", "1111111111", "RSSMRA80A01H501U", "MTINVIATO"), "");
}

// The agricultural part of a company: one PosAgri per agricultural position with its workers
// and its company declaration, whether one company (the workers picked) or several are walked.
class InvioFileAgricolo : public InvioFile, public ::testing::WithParamInterface<bool> {};

TEST_P(InvioFileAgricolo, ParteAgricola) {
    if (GetParam())
        ditte({1});
    else
        ditte({1, 2});
    posizione(1, "1111111111");
    // ALTMRA's CIDA is none of the company's agricultural positions: he is left out, named, and
    // the company's month is not marked as sent until the user excludes him.
    const std::string altro = base::completaCodiceFiscale("ALTMRA80A01H501");
    posizioneAgricola(1, "1111111111", "CIDA000001",
                      {{"AGRMRA80A01H501X", "CIDA000001"}, {altro.c_str(), "CIDA000002"}});
    ASSERT_EQ(esegui(), InvioLavoratoriNonEsportati);
    EXPECT_NE(prova::contenutoFile(report_).find(
                  "Azienda 0001, lavoratore " + altro +
                  ", posizione 1111111111: nessuna posizione agricola INPS 1111111111 con CIDA "
                  "CIDA000002 dell'azienda per 03/2024, lavoratore non esportato"),
              std::string::npos)
        << prova::contenutoFile(report_);
    EXPECT_EQ(inviato(1, 26, "MC", "1111111111", "AGRMRA80A01H501X", "DMAGD_INVIATO"), "");
    opzioni_->Campo("TMPCFESCL")->ImpostaValore(altro);
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto agri = doc.document_element().select_nodes("Azienda/PosAgri");
    ASSERT_EQ(agri.size(), 1u);
    const auto p = agri[0].node();
    EXPECT_STREQ(p.child_value("CIDA"), "CIDA000001");
    const auto individuali = p.select_nodes("DenunciaAgriIndividuale");
    ASSERT_EQ(individuali.size(), 1u);
    EXPECT_STREQ(individuali[0].node().child_value("CodiceFiscaleLavoratore"), "AGRMRA80A01H501X");
    EXPECT_STREQ(p.child("DenunciaAgriAziendale").child_value("QuadraturaNumLav"), "1");
    ContatoriInvio a;
    a.agricoli = 1;
    const auto righe = righeReport();
    ASSERT_GE(righe.size(), 6u);
    EXPECT_EQ(righe[5], fnRigaAziendaReportInvio("ALFA SPA", a, false));
    EXPECT_EQ(inviato(1, 26, "MC", "1111111111", "AGRMRA80A01H501X", "DMAGD_INVIATO"), "S");
    EXPECT_EQ(inviato(1, 26, "MC", "1111111111", altro.c_str(), "DMAGD_INVIATO"), "");
}

INSTANTIATE_TEST_SUITE_P(UnaEDueDitte, InvioFileAgricolo, ::testing::Bool());

// The file of the two-company declaration written with the shipped map passes INPS's schema:
// the sender's header, the company's header, its positions, the workers' and the company
// declarations, the collaborators and the public employees' list with its entity's progressive,
// its signer and the employee's place of work; the list's company amounts, with no rows, are
// left out.
TEST_F(InvioFile, FileDelleDueAziendePassaLoSchema) {
    mappaDelProdotto();
    mittente();
    ditte({1, 2});
    // The pay-data readers also look for the worker's variations.
    ASSERT_GT(base::MCopy("/usr/lav/idx/tele_rv.*", "/usr/lav/0001"), 0);
    posizione(1, "");
    posizione(1, "1111111111");
    posizione(1, "2222222222");
    nomeLavoratori_ = "MARIO";
    // The collaborator works from 4 to 29 March 2024.
    periodoCollaboratori_ = {core::numeroGiorno(2024, 3, 4), core::numeroGiorno(2024, 3, 29)};
    lavoratori(1, {{"DC", "1111111111", "RSSMRA80A01H501U", "ROSSI"},
                   {"DC", "1111111111", "BNCLGU80A01H501A", "BIANCHI"},
                   {"DC", "2222222222", "VRDGPP80A01H501U", "VERDI"},
                   {"CC", "", "NRIFBA80A01H501X", "NERI"},
                   {"IC", "", "GLLMRC80A01H501O", "GALLI"}});
    ASSERT_EQ(esegui(), InvioSalvato);

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto azienda = doc.document_element().child("Azienda");
    EXPECT_STREQ(azienda.child_value("CFAzienda"), "01234567897");
    EXPECT_STREQ(azienda.child_value("RagSocAzienda"), "ALFA SPA");
    EXPECT_STREQ(doc.document_element().child("DatiMittente").attribute("Tipo").value(), "2");
    ASSERT_EQ(
        doc.document_element().select_nodes("Azienda/PosContributiva/DenunciaIndividuale").size(),
        3u);
    // The company declaration: whether the workers' share was withheld, "S" by default.
    const auto aziendale = azienda.select_node("PosContributiva/DenunciaAziendale").node();
    EXPECT_STREQ(aziendale.child_value("TrattQuotaLav"), "S");
    const auto collaboratore = azienda.select_node("ListaCollaboratori/Collaboratore").node();
    EXPECT_STREQ(collaboratore.child_value("TipoRapporto"), "02");
    EXPECT_STREQ(collaboratore.child_value("Aliquota"), "2400");
    // The period as the schema's dates, after the other elements it orders before them.
    EXPECT_STREQ(collaboratore.child_value("Dal"), "2024-03-04");
    EXPECT_STREQ(collaboratore.child_value("Al"), "2024-03-29");
    EXPECT_STREQ(collaboratore.child("Dal").previous_sibling().name(), "Aliquota");
    const auto listaPA = azienda.child("ListaPosPA");
    EXPECT_STREQ(listaPA.child_value("PRGAZIENDA"), "00001");
    EXPECT_STREQ(listaPA.child_value("CFRappresentanteFirmatario"), "RSSMRA80A01H501U");
    const auto sedeLavoro =
        listaPA.select_node("PosPA/D0_DenunciaIndividuale/DatiSedeLavoro").node();
    EXPECT_STREQ(sedeLavoro.child_value("CodiceComune"), "H501");
    EXPECT_STREQ(sedeLavoro.child_value("CAP"), "00100");
    EXPECT_FALSE(listaPA.child("AltriImportiDovuti_Z2"));
    EXPECT_FALSE(listaPA.child("AltriImportiAConguaglio"));
    passaLoSchema();
}

// The company declaration carries the position's figures as the monthly computation stored them
// in the company record, the totals in whole euros; the worker carries his part-time percentage
// and number of monthly pays; no line goes to the error report and the file passes the schema.
TEST_F(InvioFile, DenunciaAziendaleConIDatiDelCalcolo) {
    mappaDelProdotto();
    mittente();
    ditte({1});
    ASSERT_GT(base::MCopy("/usr/lav/idx/tele_rv.*", "/usr/lav/0001"), 0);
    posizione(1, "1111111111");
    nomeLavoratori_ = "MARIO";
    lavoratori(1, {{"DC", "1111111111", "RSSMRA80A01H501U", "ROSSI"},
                   {"DC", "1111111111", "BNCLGU80A01H501A", "BIANCHI"}});
    datiContrattuali(1, "1111111111", "BNCLGU80A01H501A", "50", "14");
    datiCalcolati(1, "1111111111", 2, 2, 2, "183.80", "10.40");
    ASSERT_EQ(esegui(), InvioSalvato);

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto posizione = doc.document_element().select_node("Azienda/PosContributiva").node();
    const auto aziendale = posizione.child("DenunciaAziendale");
    EXPECT_STREQ(aziendale.child_value("NumLavoratori"), "2");
    EXPECT_STREQ(aziendale.child_value("ForzaAziendale"), "2");
    const auto quadratura = aziendale.child("DatiQuadraturaRetrContr");
    EXPECT_STREQ(quadratura.child_value("NumDenIndiv"), "2");
    EXPECT_STREQ(quadratura.child_value("TotaleADebito"), "184");
    EXPECT_STREQ(quadratura.child_value("TotaleACredito"), "10");
    const auto partTime =
        posizione.select_node("DenunciaIndividuale[CFLavoratore='BNCLGU80A01H501A']").node();
    EXPECT_STREQ(partTime.child_value("PercPartTime"), "5000");
    EXPECT_STREQ(partTime.child_value("NumMensilita"), "14000");
    EXPECT_EQ(prova::contenutoFile(logErrori_), "");
    passaLoSchema();
}

// With one company picked and none of a position's workers among those picked, the position's
// company declaration is still written when the head count the computation stored is above 0
// and a worker is still to be sent; a position without a head count gets none.
TEST_F(InvioFile, DenunciaAziendaleSecondoIlNumeroDiLavoratoriDelCalcolo) {
    ditte({1});
    posizione(1, "1111111111");
    posizione(1, "2222222222");
    lavoratori(1,
               {{"DC", "1111111111", "RSSMRA80A01H501U", "ROSSI"},
                {"DC", "2222222222", "VRDGPP80A01H501U", "VERDI"}},
               false);
    datiCalcolati(1, "1111111111", 1, 1, 1, "0", "0");
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto posizioni = doc.document_element().select_nodes("Azienda/PosContributiva");
    ASSERT_EQ(posizioni.size(), 1u);
    const auto posizione = posizioni[0].node();
    EXPECT_STREQ(posizione.child_value("Matricola"), "1111111111");
    EXPECT_FALSE(posizione.child("DenunciaIndividuale"));
    EXPECT_STREQ(posizione.child("DenunciaAziendale").child_value("NumDenIndiv"), "1");
}

// Public employees of the same entity and seat share one PosPA, found again in the document
// whatever worker came between; another seat opens its own. The company's amounts of the month
// follow the last PosPA, one element per row of each kind, and the file passes INPS's schema.
TEST_F(InvioFile, ListaPosPAPerEnteESedeConGliImportiDelMese) {
    mappaDelProdotto();
    mittente();
    ditte({1, 2});
    posizione(1, "");
    nomeLavoratori_ = "MARIO";
    lavoratori(1, {{"IC", "", "BNCGNN80A01H501T", "BIANCHI"},
                   {"IC", "", "GLLMRC80A01H501O", "GALLI"},
                   {"IC", "", "VRDLGU80A01H501Q", "VERDI"}});
    entePubblico(1, "BNCGNN80A01H501T", "80012345678", "80087654321", "SEDE DI ROMA");
    entePubblico(1, "GLLMRC80A01H501O", "80012345678", "80011112222", "SEDE DI MILANO");
    entePubblico(1, "VRDLGU80A01H501Q", "80012345678", "80087654321", "SEDE DI ROMA");
    altriImporti(1, {{"Z2", 3, 2024, 1, 2, "16", "137.85"},
                     {"Z2", 3, 2023, 12, 1, "17", "20"},
                     {"Z2", 4, 2024, 2, 2, "16", "99"},
                     {"AC", 3, 0, 0, 0, "001", "10"}});
    ASSERT_EQ(esegui(), InvioSalvato);

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto lista = doc.document_element().select_node("Azienda/ListaPosPA").node();
    const auto pos = lista.select_nodes("PosPA");
    ASSERT_EQ(pos.size(), 2u);
    const auto roma = pos[0].node();
    EXPECT_STREQ(roma.child("EnteAppartenenza").child_value("CFAzienda"), "80012345678");
    EXPECT_STREQ(roma.child("EnteAppartenenza").child_value("FormaGiuridica"), "2751");
    EXPECT_STREQ(roma.child("SedeServizio").child_value("CFAzienda"), "80087654321");
    EXPECT_STREQ(roma.child("SedeServizio").child_value("IdMEF-SPT"), "ABC1234");
    const auto diRoma = roma.select_nodes("D0_DenunciaIndividuale/CFLavoratore");
    ASSERT_EQ(diRoma.size(), 2u);
    EXPECT_STREQ(diRoma[0].node().child_value(), "BNCGNN80A01H501T");
    EXPECT_STREQ(diRoma[1].node().child_value(), "VRDLGU80A01H501Q");
    EXPECT_STREQ(pos[1].node().child("SedeServizio").child_value("RagSocAzienda"),
                 "SEDE DI MILANO");
    EXPECT_EQ(pos[1].node().select_nodes("D0_DenunciaIndividuale").size(), 1u);

    const auto dovuti = lista.select_nodes("AltriImportiDovuti_Z2");
    ASSERT_EQ(dovuti.size(), 2u);
    EXPECT_STREQ(dovuti[0].node().child_value("AnnoMese"), "2024-01");
    EXPECT_STREQ(dovuti[0].node().child_value("Gestione"), "2");
    EXPECT_STREQ(dovuti[0].node().child_value("TipologiaDovuto"), "16");
    EXPECT_STREQ(dovuti[0].node().child_value("ImportoDovuto"), "137,85");
    EXPECT_STREQ(dovuti[1].node().child_value("AnnoMese"), "2023-12");
    const auto conguagli = lista.select_nodes("AltriImportiAConguaglio");
    ASSERT_EQ(conguagli.size(), 1u);
    EXPECT_STREQ(conguagli[0].node().child_value("TipologiaConguaglio"), "001");
    EXPECT_STREQ(conguagli[0].node().child_value("ImportoConguagliato"), "10,00");
    passaLoSchema();
    for (const char* cf : {"BNCGNN80A01H501T", "GLLMRC80A01H501O", "VRDLGU80A01H501Q"})
        EXPECT_EQ(inviato(1, 19, "IC", "", cf, "DM1_INVIATO"), "S") << cf;
}

// A public employee whose entity or seat has no record in its table: the month holds only the
// company's tax code and name there, with no progressive in INPS's register; the element is left
// out (INPS refuses an entity or a seat without its progressive) and the file passes the schema.
TEST_F(InvioFile, EnteOSedeSenzaIlLoroRecordLasciatiFuori) {
    mappaDelProdotto();
    mittente();
    ditte({1});
    posizione(1, "");
    nomeLavoratori_ = "MARIO";
    const char* senzaEnte = "BNCGNN80A01H501T";
    const char* senzaSede = "GLLMRC80A01H501O";
    lavoratori(1, {{"IC", "", senzaEnte, "BIANCHI"}, {"IC", "", senzaSede, "GALLI"}});
    entePubblico(1, senzaEnte, "80012345678", "80012345678", "CONSORZIO DELLE PROVE");
    entePubblico(1, senzaSede, "80012345678", "80012345678", "CONSORZIO DELLE PROVE");
    const auto azzera = [this](const char* cf, std::initializer_list<const char*> campi) {
        toolbox::AISArchivio arc;
        ASSERT_TRUE(arc.OpenTable("/usr/lav/0001/mtele", 3, 2));
        auto r = pds_.RecordVuoto(19);
        r->ImpostaNumeroArchivio(arc.NumeroArchivio());
        chiaveMtele(*r, "IC", "", cf);
        ASSERT_EQ(r->Refresh(true), 0) << cf;
        for (const char* campo : campi) ASSERT_TRUE(r->Campo(campo)->ImpostaValore("")) << campo;
        ASSERT_EQ(r->Save(3), 0);
    };
    azzera(senzaEnte, {"DM1_EAPRGAZI", "DM1_FRCOATECO7A", "DM1_EAFORMGIURU", "DM1_SSPRGAZI",
                       "DM1_FRCODIDSPTS"});
    azzera(senzaSede, {"DM1_SSPRGAZI", "DM1_FRCODIDSPTS"});
    ASSERT_EQ(esegui(), InvioSalvato);

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto pos = doc.document_element().select_nodes("Azienda/ListaPosPA/PosPA");
    ASSERT_EQ(pos.size(), 2u);
    EXPECT_FALSE(pos[0].node().child("EnteAppartenenza"));
    EXPECT_FALSE(pos[0].node().child("SedeServizio"));
    EXPECT_STREQ(pos[1].node().child("EnteAppartenenza").child_value("PRGAZIENDA"), "00001");
    EXPECT_FALSE(pos[1].node().child("SedeServizio"));
    EXPECT_EQ(doc.document_element().select_nodes("//D0_DenunciaIndividuale").size(), 2u);
    passaLoSchema();
}

// A public employee's supplementary pension data as his month's record holds them: the tacit
// consent "S" written 1, the day of his TFR option and the kind of his enrolment; the file passes
// INPS's schema.
TEST_F(InvioFile, DatiPrevComplDelDipendentePubblico) {
    mappaDelProdotto();
    mittente();
    ditte({1});
    posizione(1, "");
    const char* cf = "BNCGNN80A01H501T";
    nomeLavoratori_ = "GIOVANNI";
    lavoratori(1, {{"IC", "", cf, "BIANCHI"}});
    entePubblico(1, cf, "80012345678", "80087654321", "SEDE DI ROMA");
    {
        toolbox::AISArchivio arc;
        ASSERT_TRUE(arc.OpenTable("/usr/lav/0001/mtele", 3, 2));
        auto r = pds_.RecordVuoto(19);
        r->ImpostaNumeroArchivio(arc.NumeroArchivio());
        chiaveMtele(*r, "IC", "", cf);
        ASSERT_EQ(r->Refresh(true), 0);
        r->Campo("DM1_D0FLAGTFR")->ImpostaValore("S");
        r->Campo("DM1_D0DATATFR")->ImpostaIntero(core::numeroGiorno(2007, 6, 30));
        r->Campo("DM1_PCCODTIP")->ImpostaIntero(2);
        ASSERT_EQ(r->Save(3), 0);
    }
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto prev =
        doc.document_element()
            .select_node("Azienda/ListaPosPA/PosPA/D0_DenunciaIndividuale/DatiPrevCompl")
            .node();
    ASSERT_TRUE(prev) << prova::contenutoFile(fileSalvato_);
    EXPECT_STREQ(prev.child_value("SilenzioAssenso"), "1");
    EXPECT_STREQ(prev.child_value("GiornoOpzioneTFR"), "2007-06-30");
    EXPECT_STREQ(prev.child_value("CodTipoIscrFondoPrevCompl"), "2");
    passaLoSchema();
}

// The company's amounts cannot be read: the list is written without them, the report says the
// file is incomplete and the public employees stay unsent, so that the next run writes them again
// with their amounts; the other workers are sent.
TEST_F(InvioFile, ImportiPubbliciIlleggibiliNessunPubblicoInviato) {
    ditte({1});
    posizione(1, "");
    lavoratori(1,
               {{"CC", "", "NRIFBA80A01H501X", "NERI"}, {"IC", "", "GLLMRC80A01H501O", "GALLI"}});
    for (const char* est : {".dat", ".idx"})
        std::filesystem::remove(radice_.cartellaDati("/usr/lav/0001") + "/tele_z2" + est);
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    EXPECT_EQ(doc.document_element().select_nodes("Azienda/ListaPosPA/PosPA").size(), 1u);
    const auto righe = righeReport();
    EXPECT_NE(std::find_if(righe.begin(), righe.end(),
                           [](const std::string& r) { return r.rfind("ATTENZIONE", 0) == 0; }),
              righe.end());
    EXPECT_EQ(inviato(1, 19, "IC", "", "GLLMRC80A01H501O", "DM1_INVIATO"), "");
    EXPECT_EQ(inviato(1, 4, "CC", "", "NRIFBA80A01H501X", "MTINVIATO"), "S");
}

// The software house's procedure: the release the installation records for the UniEmens
// procedure ("EMENS.MEW" in the program root) as an attribute of its tax code; without a release
// file no attribute. Passes INPS's schema.
TEST_F(InvioFile, ReleaseDellaProceduraNelMittente) {
    mappaDelProdotto();
    mittente();
    ditte({1});
    posizione(1, "1111111111");
    nomeLavoratori_ = "MARIO";
    lavoratori(1, {{"DC", "1111111111", "RSSMRA80A01H501U", "ROSSI"}});
    std::ofstream(radice_.programmi() + "/emens.mew") << "14.31.0\n";
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto sh = doc.document_element().child("DatiMittente").child("CFSoftwarehouse");
    EXPECT_STREQ(sh.child_value(), "01234567897");
    EXPECT_STREQ(sh.attribute("TipoProcSH").value(), "14.31.0");
    passaLoSchema();
}

// The public employee's values in INPS's forms, each read from the field its element is bound to:
// a severance regime "00001" is written 1, a flag "S" is written 1 and any other text leaves the
// element out, a rate of 8.5 % is written in thousandths (8500), an empty rate is left out but an
// empty part-time percentage is "0", an empty pay percentage without a service paid in full is
// left out, a group without data is left out, and an activity number has three digits.
TEST_F(InvioFile, ValoriDelDipendentePubblicoNeiFormatiINPS) {
    {
        std::ofstream mappa(radice_.dati() + "/lav/base/uniemens.xml");
        mappa << R"(<MappaEsportazione>
  <Sezione nome="DenunceMensili">
    <Sezione nome="Azienda">
      <Sezione nome="ListaPosPA">
        <Sezione nome="PosPA">
          <Sezione nome="D0_DenunciaIndividuale">
            <Sezione nome="CFLavoratore" record="19" campo="MTCFDIP"/>
            <Sezione nome="RegimeFineServizio" record="19" campo="DM1_EAPRGAZI"/>
            <Sezione nome="ContribVersNonDich" record="19" campo="MTCOGN"/>
            <Sezione nome="SilenzioAssenso" record="19" campo="MTNOME"/>
            <Sezione nome="AliquotaDL" record="3" campo="ATDADATQUADEB"/>
            <Sezione nome="AliquotaLav" record="3" campo="ATDADATQUACRE"/>
            <Sezione nome="PercPartTimePA" elemento="PercPartTime" record="3" campo="ATDADATQUACRE"/>
            <Sezione nome="PercRetribuzione" record="3" campo="ATDADATQUACRE"/>
            <Sezione nome="RetribIndivAnzianita" record="3" campo="ATDADATQUACRE"/>
            <Sezione nome="NumeroAttivita" record="19" campo="DM1_SSPRGAZI"/>
            <Sezione nome="CodiceQualifica" record="19" campo="MTNOME"/>
            <Sezione nome="Gestioni">
              <Sezione nome="GestPensionistica" record="3" campo="ATDADATQUACRE"/>
            </Sezione>
          </Sezione>
        </Sezione>
      </Sezione>
    </Sezione>
  </Sezione>
</MappaEsportazione>
)";
    }
    ditte({1});
    posizione(1, "");
    datiCalcolati(1, "", 1, 1, 1, "8.5", "0");
    nomeLavoratori_ = "MARIO";
    lavoratori(1, {{"IC", "", "BNCGNN80A01H501T", "S"}});
    entePubblico(1, "BNCGNN80A01H501T", "80012345678", "80087654321", "SEDE DI ROMA");
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto d = doc.document_element()
                       .select_node("Azienda/ListaPosPA/PosPA/D0_DenunciaIndividuale")
                       .node();
    ASSERT_TRUE(d) << prova::contenutoFile(fileSalvato_);
    EXPECT_STREQ(d.child_value("RegimeFineServizio"), "1");
    EXPECT_STREQ(d.child_value("ContribVersNonDich"), "1");
    EXPECT_FALSE(d.child("SilenzioAssenso"));
    EXPECT_STREQ(d.child_value("AliquotaDL"), "8500");
    EXPECT_FALSE(d.child("AliquotaLav"));
    EXPECT_STREQ(d.child_value("PercPartTime"), "0");
    EXPECT_FALSE(d.child("PercRetribuzione"));
    EXPECT_STREQ(d.child_value("RetribIndivAnzianita"), "0");
    EXPECT_FALSE(d.child("Gestioni"));
    // A code in three digits ("00002" gives 002); a code that is no number is written as it is.
    EXPECT_STREQ(d.child_value("NumeroAttivita"), "002");
    EXPECT_STREQ(d.child_value("CodiceQualifica"), "MARIO");
}

// Additional information on the contribution causals of a pay-data record, written with the
// shipped map: the causal, the identifier without its ".00", its kind where the causal has one,
// the reference month and the amount; the file passes INPS's schema.
TEST_F(InvioFile, InformazioniAggiuntiveDelleCausali) {
    mappaDelProdotto();
    mittente();
    ditte({1, 2});
    ASSERT_GT(base::MCopy("/usr/lav/idx/tele_rv.*", "/usr/lav/0001"), 0);
    posizione(1, "1111111111");
    nomeLavoratori_ = "MARIO";
    lavoratori(1, {{"DC", "1111111111", "RSSMRA80A01H501U", "ROSSI"}});
    {
        toolbox::AISArchivio arc;
        ASSERT_TRUE(arc.OpenTable("/usr/lav/0001/tele_r", 3, 2));
        auto r = pds_.RecordVuoto(5);
        r->ImpostaNumeroArchivio(arc.NumeroArchivio());
        const std::pair<const char*, const char*> campi[] = {{"TRTR_PER", "RC"},
                                                             {"TRMATRINPS", "1111111111"},
                                                             {"TRCFDIP", "RSSMRA80A01H501U"},
                                                             {"TRUNIQUASEL", "1"},
                                                             {"TRRIMPONIB_C", "1500"},
                                                             {"TRRGGRETR", "26"},
                                                             {"TRPROSET1", "10"},
                                                             {"TRTIPCOP1", "X"}};
        for (const auto& [campo, valore] : campi)
            ASSERT_TRUE(r->Campo(campo)->ImpostaValore(valore)) << campo;
        r->Campo("TRANNO")->ImpostaIntero(2024);
        r->Campo("TRMESE")->ImpostaIntero(3);
        r->Campo("TRNUMELE")->ImpostaIntero(1);
        r->Campo("TRDATRET")->ImpostaIntero(1);
        ASSERT_EQ(r->Save(1), 0);
    }
    {
        struct Riga {
            const char* causale;
            const char* identificativo;
            long anno;
            long mese;
        };
        const Riga righe[] = {{"L327", "2024-01-15", 2024, 1},
                              {"L328", "BNCGNN80A01H501T", 2023, 3},
                              {"ED23", "150.00", 2024, 2},
                              {"L074", "", 2024, 3}};
        toolbox::AISArchivio arc;
        ASSERT_TRUE(arc.OpenTable("/usr/lav/0001/tele_rv", 3, 2));
        int progressivo = 0;
        for (const auto& riga : righe) {
            auto r = pds_.RecordVuoto(36);
            r->ImpostaNumeroArchivio(arc.NumeroArchivio());
            r->Campo("RVV_TIPO")->ImpostaValore("KC");
            r->Campo("RVV_ANNO")->ImpostaIntero(2024);
            r->Campo("RVV_MESE")->ImpostaIntero(3);
            r->Campo("RVV_POSIZIONE")->ImpostaValore("1111111111");
            r->Campo("RVV_LAVORATORE")->ImpostaValore("RSSMRA80A01H501U");
            r->Campo("RVV_PROGRESSIVO")->ImpostaIntero(1);
            r->Campo("RVV_PROGRESSIVO_2")->ImpostaIntero(1);
            r->Campo("RVV_PROGRESSIVO_3")->ImpostaIntero(++progressivo);
            r->Campo("TRVKINFOCAUS")->ImpostaValore(riga.causale);
            r->Campo("TRVKINFOID")->ImpostaValore(riga.identificativo);
            r->Campo("TRVKINFOANNO")->ImpostaIntero(riga.anno);
            r->Campo("TRVKINFOMESE")->ImpostaIntero(riga.mese);
            ASSERT_TRUE(r->Campo("TRVKINFOIMP")->ImpostaValore("12.5"));
            ASSERT_EQ(r->Save(1), 0);
        }
    }
    {
        // The 12th of March is a day of leave "MV4" for the worker's daughter: the L074 row
        // without an identifier takes her tax code from the event.
        ASSERT_GT(base::MCopy("/usr/lav/idx/tele_cg.*", "/usr/lav/0001"), 0);
        toolbox::AISArchivio arc;
        ASSERT_TRUE(arc.OpenTable("/usr/lav/0001/tele_cg", 3, 2));
        auto g = pds_.RecordVuoto(15);
        g->ImpostaNumeroArchivio(arc.NumeroArchivio());
        g->Campo("TCGTR_PER")->ImpostaValore("AC");
        g->Campo("TCGANNO")->ImpostaIntero(2024);
        g->Campo("TCGMESE")->ImpostaIntero(3);
        g->Campo("TCGMATRINPS")->ImpostaValore("1111111111");
        g->Campo("TCGCFDIP")->ImpostaValore("RSSMRA80A01H501U");
        g->Campo("TCGNUMELE")->ImpostaIntero(1);
        g->Campo("TCGDATRET")->ImpostaIntero(1);
        g->Campo("TCGGIORNO")->ImpostaIntero(12);
        g->Campo("TCGLAV")->ImpostaValore("N");
        g->Campo("TCGEVE1COD")->ImpostaValore("MV4");
        g->Campo("TCGEVE1ORE")->ImpostaValore("8");
        g->Campo("TCGEVE1TIP")->ImpostaValore("C");
        g->Campo("TCGEVE1ID")->ImpostaValore("RSSGLI15C41H501M");
        ASSERT_EQ(g->Save(1), 0);
    }
    ASSERT_EQ(esegui(), InvioSalvato);

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto info = doc.document_element().select_nodes(
        "Azienda/PosContributiva/DenunciaIndividuale/DatiRetributivi/InfoAggCausaliContrib");
    ASSERT_EQ(info.size(), 4u) << prova::contenutoFile(fileSalvato_);
    EXPECT_STREQ(info[3].node().child_value("CodiceCausale"), "L074");
    EXPECT_STREQ(info[3].node().child_value("IdentMotivoUtilizzoCausale"), "RSSGLI15C41H501M");
    struct Atteso {
        const char* causale;
        const char* identificativo;
        const char* tipo;
        const char* periodo;
    };
    const Atteso attesi[] = {{"L327", "2024-01-15", "DATA", "2024-01"},
                             // Before April 2023 the causal has no kind of identifier.
                             {"L328", "BNCGNN80A01H501T", "", "2023-03"},
                             {"ED23", "150", "DATA", "2024-02"}};
    for (size_t i = 0; i < std::size(attesi); ++i) {
        const auto n = info[i].node();
        const auto& a = attesi[i];
        EXPECT_STREQ(n.child_value("CodiceCausale"), a.causale);
        const auto ident = n.select_nodes("IdentMotivoUtilizzoCausale");
        ASSERT_EQ(ident.size(), 1u) << a.causale;
        EXPECT_STREQ(ident[0].node().child_value(), a.identificativo);
        EXPECT_STREQ(ident[0].node().attribute("TipoIdentMotivoUtilizzo").value(), a.tipo);
        EXPECT_STREQ(n.child_value("AnnoMeseRif"), a.periodo);
        EXPECT_STREQ(n.child_value("ImportoAnnoMeseRif"), "12,50");
    }
    passaLoSchema();
}

}  // namespace
}  // namespace kal::desk

namespace kal::desk {
namespace {

// The wage-supplement authorisations of a position: each one with its number, then the element of
// its kind of supplement with the recoveries that belong to it alone; an authorisation with
// neither amount nor recoveries keeps its number only, and the solidarity fund takes no more
// recoveries than the schema allows. The file passes INPS's schema.
TEST_F(InvioFile, AutorizzazioniCigConIloroConguagli) {
    mappaDelProdotto();
    mittente();
    ditte({1});
    ASSERT_GT(base::MCopy("/usr/lav/idx/tele_rv.*", "/usr/lav/0001"), 0);
    posizione(1, "1111111111");
    posizione(1, "2222222222");
    nomeLavoratori_ = "MARIO";
    lavoratori(1, {{"DC", "1111111111", "RSSMRA80A01H501U", "ROSSI"},
                   {"DC", "2222222222", "VRDGPP80A01H501U", "VERDI"}});
    autorizzazioniCig(1, "1111111111",
                      {{"202450000001", "1", "100.00"},
                       {"202420000002", "2", ""},
                       {"202460000003", "4", ""},
                       {"202450000004", "3", ""},
                       {"202450000005", "9", "10.00"}},
                      {{"AD", 1, "L001", "11.10"},
                       {"AD", 1, "L002", "22.20"},
                       {"AC", 1, "L003", "33.30"},
                       {"AC", 3, "L004", "1.00"},
                       {"AC", 3, "L005", "2.00"},
                       {"AC", 4, "L006", "4.40"}});
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto aziendali =
        doc.document_element().select_nodes("Azienda/PosContributiva/DenunciaAziendale");
    ASSERT_EQ(aziendali.size(), 2u);
    const auto autorizzazioni = aziendali[0].node().select_nodes("ConguagliCIG/CIGAutorizzata");
    ASSERT_EQ(autorizzazioni.size(), 5u);
    struct Atteso {
        const char* numero;
        const char* tipo;  // the kind's element, empty for none
        std::vector<std::string> figli;
    };
    const std::vector<Atteso> attesi = {
        {"202450000001", "CIGOrd", {"CongCIGOADebito", "CongCIGOADebito", "CongCIGOACredito"}},
        {"202420000002", "", {}},
        {"202460000003", "FondoSol", {"CongFSolACredito"}},
        {"202450000004", "CIGinDeroga", {"CongCIGDACredito"}},
        {"202450000005", "", {}},
    };
    for (size_t i = 0; i < attesi.size(); ++i) {
        SCOPED_TRACE(attesi[i].numero);
        const auto a = autorizzazioni[i].node();
        EXPECT_STREQ(a.child_value("NumAutorizzazione"), attesi[i].numero);
        const auto tipo = a.child("NumAutorizzazione").next_sibling();
        EXPECT_STREQ(tipo.name(), attesi[i].tipo);
        std::vector<std::string> figli;
        for (const auto& f : tipo.children())
            figli.emplace_back(f.name());
        EXPECT_EQ(figli, attesi[i].figli);
    }
    const auto ordinaria = autorizzazioni[0].node().child("CIGOrd");
    EXPECT_STREQ(ordinaria.first_child().child_value("CongCIGOCausAdd"), "L001");
    EXPECT_STREQ(ordinaria.child("CongCIGOADebito").next_sibling().child_value("CongCIGOCausAdd"),
                 "L002");
    const auto credito = ordinaria.child("CongCIGOACredito");
    EXPECT_STREQ(credito.child_value("CongCIGOImporto"), "100,00");
    EXPECT_STREQ(credito.child("CongCIGOAltre").child_value("CongCIGOAltCaus"), "L003");
    EXPECT_STREQ(credito.child("CongCIGOAltre").child_value("CongCIGOAltImp"), "33,30");
    EXPECT_STREQ(autorizzazioni[2]
                     .node()
                     .child("FondoSol")
                     .child("CongFSolACredito")
                     .child_value("CongFSolCausaleACredito"),
                 "L004");
    // Without an amount the credit holds the other recoveries only.
    const auto deroga = autorizzazioni[3].node().child("CIGinDeroga").child("CongCIGDACredito");
    EXPECT_FALSE(deroga.child("CongCIGDImporto"));
    EXPECT_STREQ(deroga.child("CongCIGDAltre").child_value("CongCIGDAltCaus"), "L006");
    // A position without authorisations has no ConguagliCIG.
    EXPECT_FALSE(aziendali[1].node().child("ConguagliCIG"));
    // The recovery the schema has no room for is logged.
    EXPECT_NE(prova::contenutoFile(logErrori_).find("202460000003: 1 conguagli AC"),
              std::string::npos);
    // The amount of the authorisation of an unknown kind is named, not lost without a word.
    const std::string log = prova::contenutoFile(logErrori_);
    EXPECT_NE(log.find("Azienda 0001, posizione 1111111111: autorizzazione CIG 202450000005 di "
                       "tipo '9' sconosciuto, importi non esportati"),
              std::string::npos)
        << log;
    passaLoSchema();
}

}  // namespace
}  // namespace kal::desk

namespace kal::desk {
namespace {

// The solidarity funds' credit adjustments of the position's month: one ASOCredApprovata per
// approval row "CA", its approval number whole (16 characters, "0120" and 12 digits), with the side
// that has an amount (the additional contribution to pay 10.10, the benefit to recover 300.20);
// the file passes INPS's schema.
TEST_F(InvioFile, ConguagliDeiFondiDiSolidarietaDelleRighe) {
    mappaDelProdotto();
    mittente();
    ditte({1});
    posizione(1, "1111111111");
    nomeLavoratori_ = "MARIO";
    lavoratori(1, {{"DC", "1111111111", "RSSMRA80A01H501U", "ROSSI"}});
    rigaAziendale(1, "CA", 1, "1111111111",
                  {{"TDAASONUM", "0120123456789011"}, {"TDAASODEBIMP", "10.10"}});
    rigaAziendale(1, "CA", 2, "1111111111",
                  {{"TDAASONUM", "0120123456789012"}, {"TDAASOCREIMP", "300.20"}});
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto approvate = doc.document_element().select_nodes(
        "Azienda/PosContributiva/DenunciaAziendale/ConguagliASOCred/ASOCredApprovata");
    ASSERT_EQ(approvate.size(), 2u) << prova::contenutoFile(fileSalvato_);
    const auto prima = approvate[0].node();
    EXPECT_STREQ(prima.child_value("NumApprovazioneASOCred"), "0120123456789011");
    EXPECT_STREQ(prima.child("CongASOCredADebito").child_value("CongASOCredImpAdd"), "10,10");
    EXPECT_FALSE(prima.child("CongASOCredACredito"));
    const auto seconda = approvate[1].node();
    EXPECT_STREQ(seconda.child_value("NumApprovazioneASOCred"), "0120123456789012");
    EXPECT_FALSE(seconda.child("CongASOCredADebito"));
    EXPECT_STREQ(seconda.child("CongASOCredACredito").child_value("CongASOCredImporto"), "300,20");
    passaLoSchema();
}

// The company's items are written only when the amount of their kind is there: a contractual
// assistance row without amount and a TFR payment of zero are left out, so that AziendaTFR holds
// the recovery alone; each item carries its code and amount, and the file passes INPS's schema.
TEST_F(InvioFile, VociDellaDenunciaAziendaleConIlLoroImporto) {
    mappaDelProdotto();
    mittente();
    ditte({1});
    ASSERT_GT(base::MCopy("/usr/lav/idx/tele_rv.*", "/usr/lav/0001"), 0);
    posizione(1, "1111111111");
    nomeLavoratori_ = "MARIO";
    lavoratori(1, {{"DC", "1111111111", "RSSMRA80A01H501U", "ROSSI"}});
    rigaAziendale(1, "QV", 1, "1111111111", {{"DA_CODICE_QV", "ASS1"}});
    rigaAziendale(1, "QV", 2, "1111111111", {{"DA_CODICE_QV", "ASS2"}, {"TDACONASSIMP", "12.34"}});
    rigaAziendale(1, "QV", 3, "1111111111",
                  {{"DA_CODICE_QV", "ASS3"}, {"TDACONASSIMP", "5.00"}, {"TDACONASSSOS", "X"}});
    rigaAziendale(1, "VT", 1, "1111111111", {{"DA_CODICE_VT", "FT01"}, {"TDAVERFTIMP", "0"}});
    rigaAziendale(1, "RT", 1, "1111111111", {{"DA_CODICE_RT", "FT02"}, {"TDARECFONIMP", "50.00"}});
    rigaAziendale(1, "AD", 1, "1111111111",
                  {{"DA_CODICE_AD", "M001"}, {"DA_GIORNI_AD", "3"}, {"TDADEBSOM", "7.50"}});
    rigaAziendale(1, "AC", 1, "1111111111", {{"DA_CODICE_AC", "L100"}});
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto aziendale =
        doc.document_element().select_node("Azienda/PosContributiva/DenunciaAziendale").node();
    const auto assistenza = aziendale.select_nodes("ContribAssistContrattuale");
    ASSERT_EQ(assistenza.size(), 2u);
    EXPECT_STREQ(assistenza[0].node().child_value("CodAssociazione"), "ASS2");
    EXPECT_STREQ(assistenza[0].node().child_value("ImportoContributo"), "12,34");
    // Withheld by a substitute: the amount is declared as zero.
    EXPECT_STREQ(assistenza[1].node().child_value("ImportoContributo"), "0");
    const auto tfr = aziendale.child("AziendaTFR");
    EXPECT_FALSE(tfr.child("VersTFR"));
    EXPECT_STREQ(tfr.child("RecuperoTFR").child_value("CausaleRecTFR"), "FT02");
    EXPECT_STREQ(tfr.child("RecuperoTFR").child_value("ImportoRecTFR"), "50,00");
    const auto debito = aziendale.child("AltrePartiteADebito");
    EXPECT_STREQ(debito.child_value("CausaleADebito"), "M001");
    EXPECT_STREQ(debito.child_value("NumGG"), "3");
    EXPECT_STREQ(debito.child_value("SommaADebito"), "7,50");
    EXPECT_FALSE(aziendale.child("AltrePartiteACredito"));
    passaLoSchema();
}

}  // namespace
}  // namespace kal::desk

namespace kal::desk {
namespace {

// The notice periods of the worker's tele_p record: periods 1 and 3 give two Preavviso, each
// with its own dates, weeks or days, year and taxable amount; the empty period 2 gives none, and
// the file passes INPS's schema.
TEST_F(InvioFile, PreavvisiDeiPeriodiDelRecord) {
    mappaDelProdotto();
    mittente();
    ditte({1});
    ASSERT_GT(base::MCopy("/usr/lav/idx/tele_rv.*", "/usr/lav/0001"), 0);
    posizione(1, "1111111111");
    nomeLavoratori_ = "MARIO";
    lavoratori(1, {{"DC", "1111111111", "RSSMRA80A01H501U", "ROSSI"}});
    const auto chiave = [](toolbox::AISRecord& r, const char* prefisso, const char* tipo) {
        r.Campo(fmt::format("{}TR_PER", prefisso))->ImpostaValore(tipo);
        r.Campo(fmt::format("{}ANNO", prefisso))->ImpostaIntero(2024);
        r.Campo(fmt::format("{}MESE", prefisso))->ImpostaIntero(3);
        r.Campo(fmt::format("{}MATRINPS", prefisso))->ImpostaValore("1111111111");
        r.Campo(fmt::format("{}CFDIP", prefisso))->ImpostaValore("RSSMRA80A01H501U");
        r.Campo(fmt::format("{}NUMELE", prefisso))->ImpostaIntero(1);
        r.Campo(fmt::format("{}DATRET", prefisso))->ImpostaIntero(1);
    };
    {
        toolbox::AISArchivio arc;
        ASSERT_TRUE(arc.OpenTable("/usr/lav/0001/tele_r", 3, 2));
        auto r = pds_.RecordVuoto(5);
        r->ImpostaNumeroArchivio(arc.NumeroArchivio());
        chiave(*r, "TR", "RC");
        r->Campo("TRUNIQUASEL")->ImpostaValore("1");
        r->Campo("TRRIMPONIB_C")->ImpostaValore("1500");
        r->Campo("TRRGGRETR")->ImpostaValore("26");
        r->Campo("TRPROSET1")->ImpostaValore("10");
        r->Campo("TRTIPCOP1")->ImpostaValore("X");
        ASSERT_EQ(r->Save(1), 0);
    }
    {
        toolbox::AISArchivio arc;
        ASSERT_TRUE(arc.OpenTable("/usr/lav/0001/tele_p", 3, 2));
        auto r = pds_.RecordVuoto(6);
        r->ImpostaNumeroArchivio(arc.NumeroArchivio());
        chiave(*r, "TP", "PC");
        r->Campo("TPPREDAL")->ImpostaIntero(core::numeroGiorno(2024, 3, 1));
        r->Campo("TPPREAL")->ImpostaIntero(core::numeroGiorno(2024, 3, 29));
        r->Campo("TPPRENSET")->ImpostaIntero(4);
        r->Campo("TPPREANNO1")->ImpostaIntero(2024);
        ASSERT_TRUE(r->Campo("TPPREIMPONIB")->ImpostaValore("1200.00"));
        r->Campo("TPPREDAL3")->ImpostaIntero(core::numeroGiorno(2023, 12, 1));
        r->Campo("TPPREAL3")->ImpostaIntero(core::numeroGiorno(2023, 12, 31));
        r->Campo("TPPRENGG3")->ImpostaIntero(31);
        r->Campo("TPPREANNO3")->ImpostaIntero(2023);
        ASSERT_TRUE(r->Campo("TPPREIMPONIB3")->ImpostaValore("300.00"));
        ASSERT_EQ(r->Save(1), 0);
    }
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto preavvisi = doc.document_element().select_nodes(
        "Azienda/PosContributiva/DenunciaIndividuale/DatiRetributivi/DatiParticolari/Preavviso");
    ASSERT_EQ(preavvisi.size(), 2u) << prova::contenutoFile(fileSalvato_);
    const auto primo = preavvisi[0].node();
    EXPECT_STREQ(primo.attribute("AnnoPrea").value(), "2024");
    EXPECT_STREQ(primo.child_value("Imponibile"), "1200");
    EXPECT_STREQ(primo.child_value("Dal"), "2024-03-01");
    EXPECT_STREQ(primo.child_value("Al"), "2024-03-29");
    EXPECT_STREQ(primo.child_value("NumSettimane"), "4");
    EXPECT_FALSE(primo.child("NumGiorni"));
    const auto terzo = preavvisi[1].node();
    EXPECT_STREQ(terzo.attribute("AnnoPrea").value(), "2023");
    EXPECT_STREQ(terzo.child_value("Imponibile"), "300");
    EXPECT_STREQ(terzo.child_value("Dal"), "2023-12-01");
    EXPECT_STREQ(terzo.child_value("NumGiorni"), "31");
    EXPECT_FALSE(terzo.child("NumSettimane"));
    passaLoSchema();
}

}  // namespace
}  // namespace kal::desk

namespace kal::desk {
namespace {

// The previous month's part-time percentage: its own value in hundredths; without one "0" when
// the worker's declaration of that month says vertical or mixed part-time, left out otherwise.
TEST_F(InvioFile, PercentualePartTimeDelMesePrecedente) {
    mappaDelProdotto();
    mittente();
    ditte({1});
    ASSERT_GT(base::MCopy("/usr/lav/idx/tele_rv.*", "/usr/lav/0001"), 0);
    posizione(1, "1111111111");
    nomeLavoratori_ = "MARIO";
    struct Caso {
        const char* cf;
        const char* cognome;
        const char* qualificaPrima;  // MTDQUAL2 of February's declaration, empty for none
        const char* percentuale;     // TRMP_PERCPTM
        const char* atteso;          // nullptr: left out
    };
    const Caso casi[] = {{"RSSMRA80A01H501U", "ROSSI", "V", "", "0"},
                         {"VRDGPP80A01H501U", "VERDI", "F", "", nullptr},
                         {"BNCLGU80A01H501A", "BIANCHI", "", "50", "5000"},
                         {"NRIFBA80A01H501X", "NERI", "", "", nullptr}};
    for (const auto& c : casi)
        lavoratori(1, {{"DC", "1111111111", c.cf, c.cognome}});
    toolbox::AISArchivio mtele;
    ASSERT_TRUE(mtele.OpenTable("/usr/lav/0001/mtele", 3, 2));
    toolbox::AISArchivio teleR;
    ASSERT_TRUE(teleR.OpenTable("/usr/lav/0001/tele_r", 3, 2));
    for (const auto& c : casi) {
        if (*c.qualificaPrima != '\0') {
            auto r = pds_.RecordVuoto(4);
            r->ImpostaNumeroArchivio(mtele.NumeroArchivio());
            r->Campo("MTTR_PER")->ImpostaValore("DC");
            r->Campo("MTANNO")->ImpostaIntero(2024);
            r->Campo("MTMESE")->ImpostaIntero(2);
            r->Campo("MTMATRINPS")->ImpostaValore("1111111111");
            r->Campo("MTCFDIP")->ImpostaValore(c.cf);
            r->Campo("MTNUMELE")->ImpostaIntero(1);
            r->Campo("MTDQUAL2")->ImpostaValore(c.qualificaPrima);
            ASSERT_EQ(r->Save(1), 0);
        }
        for (const char* tipo : {"RC", "RP"}) {
            auto r = pds_.RecordVuoto(5);
            r->ImpostaNumeroArchivio(teleR.NumeroArchivio());
            r->Campo("TRTR_PER")->ImpostaValore(tipo);
            r->Campo("TRANNO")->ImpostaIntero(2024);
            r->Campo("TRMESE")->ImpostaIntero(3);
            r->Campo("TRMATRINPS")->ImpostaValore("1111111111");
            r->Campo("TRCFDIP")->ImpostaValore(c.cf);
            r->Campo("TRNUMELE")->ImpostaIntero(1);
            r->Campo("TRDATRET")->ImpostaIntero(1);
            r->Campo("TRUNIQUASEL")->ImpostaValore("1");
            if (std::string_view(tipo) == "RP") {
                r->Campo("TRMP_ANNO")->ImpostaIntero(2024);
                r->Campo("TRMP_MESE")->ImpostaIntero(2);
                ASSERT_TRUE(r->Campo("TRMP_PERCPTM")->ImpostaValore(c.percentuale));
            }
            ASSERT_EQ(r->Save(1), 0);
        }
    }
    mtele.Chiudi();
    teleR.Chiudi();
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    for (const auto& c : casi) {
        SCOPED_TRACE(c.cognome);
        const auto denuncia =
            doc.document_element()
                .select_node(fmt::format("Azienda/PosContributiva/DenunciaIndividuale"
                                         "[CFLavoratore='{}']",
                                         c.cf)
                                 .c_str())
                .node();
        ASSERT_TRUE(denuncia);
        const auto perc = denuncia.select_node(".//MesePrecedente/PercPartTimeMese").node();
        if (c.atteso == nullptr)
            EXPECT_FALSE(perc) << perc.child_value();
        else
            EXPECT_STREQ(perc.child_value(), c.atteso);
    }
}

// The previous month's post-1995 regime is the byte the carry of the previous month fills from the
// worker record's regime (1468), not a byte of the event groups' amounts.
TEST_F(InvioFile, RegimePost95DelMesePrecedenteDalSuoByte) {
    mappaDelProdotto();
    mittente();
    ditte({1});
    ASSERT_GT(base::MCopy("/usr/lav/idx/tele_rv.*", "/usr/lav/0001"), 0);
    posizione(1, "1111111111");
    nomeLavoratori_ = "MARIO";
    struct Caso {
        const char* cf;
        const char* cognome;
        const char* regime;  // TRMP_REGPOST95 of the previous month
    };
    const Caso casi[] = {{"RSSMRA80A01H501U", "ROSSI", "S"}, {"VRDGPP80A01H501U", "VERDI", "N"}};
    for (const auto& c : casi)
        lavoratori(1, {{"DC", "1111111111", c.cf, c.cognome}});
    toolbox::AISArchivio teleR;
    ASSERT_TRUE(teleR.OpenTable("/usr/lav/0001/tele_r", 3, 2));
    for (const auto& c : casi) {
        for (const char* tipo : {"RC", "RP"}) {
            auto r = pds_.RecordVuoto(5);
            r->ImpostaNumeroArchivio(teleR.NumeroArchivio());
            r->Campo("TRTR_PER")->ImpostaValore(tipo);
            r->Campo("TRANNO")->ImpostaIntero(2024);
            r->Campo("TRMESE")->ImpostaIntero(3);
            r->Campo("TRMATRINPS")->ImpostaValore("1111111111");
            r->Campo("TRCFDIP")->ImpostaValore(c.cf);
            r->Campo("TRNUMELE")->ImpostaIntero(1);
            r->Campo("TRDATRET")->ImpostaIntero(1);
            r->Campo("TRUNIQUASEL")->ImpostaValore("1");
            if (std::string_view(tipo) == "RP") {
                r->Campo("TRMP_ANNO")->ImpostaIntero(2024);
                r->Campo("TRMP_MESE")->ImpostaIntero(2);
                // As the carry of the previous month writes it, from the worker record's regime.
                ASSERT_TRUE(r->Campo("TR_1468")->ImpostaValore(c.regime));
            }
            ASSERT_EQ(r->Save(1), 0);
        }
    }
    teleR.Chiudi();
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    for (const auto& c : casi) {
        SCOPED_TRACE(c.cognome);
        const auto regime =
            doc.document_element()
                .select_node(fmt::format("Azienda/PosContributiva/DenunciaIndividuale"
                                         "[CFLavoratore='{}']//MesePrecedente//RegimePost95",
                                         c.cf)
                                 .c_str())
                .node();
        ASSERT_TRUE(regime) << prova::contenutoFile(fileSalvato_);
        EXPECT_STREQ(regime.child_value(), c.regime);
    }
}

// The worker's units: the operating unit his declaration names, "0" for a worker without one and
// for the productive unit, which the declaration does not carry.
TEST_F(InvioFile, UnitaOperativaEProduttivaDelLavoratore) {
    mappaDelProdotto();
    mittente();
    ditte({1});
    posizione(1, "1111111111");
    nomeLavoratori_ = "MARIO";
    const std::pair<const char*, const char*> casi[] = {{"RSSMRA80A01H501U", "3"},
                                                        {"BNCLGU80A01H501A", ""}};
    for (const auto& [cf, unita] : casi) {
        lavoratori(1, {{"DC", "1111111111", cf, "ROSSI"}});
        toolbox::AISArchivio arc;
        ASSERT_TRUE(arc.OpenTable("/usr/lav/0001/mtele", 3, 2));
        auto r = pds_.RecordVuoto(4);
        r->ImpostaNumeroArchivio(arc.NumeroArchivio());
        chiaveMtele(*r, "DC", "1111111111", cf);
        ASSERT_EQ(r->Refresh(true), 0);
        ASSERT_TRUE(r->Campo("MTDUNITOP")->ImpostaValore(unita));
        ASSERT_EQ(r->Save(3), 0);
    }
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    for (const auto& [cf, unita] : casi) {
        SCOPED_TRACE(cf);
        const auto denuncia =
            doc.document_element()
                .select_node(
                    fmt::format("Azienda/PosContributiva/DenunciaIndividuale[CFLavoratore='{}']",
                                cf)
                        .c_str())
                .node();
        ASSERT_TRUE(denuncia);
        EXPECT_STREQ(denuncia.child_value("UnitaOperativa"), *unita != '\0' ? unita : "0");
        EXPECT_STREQ(denuncia.child_value("UnitaProduttiva"), "0");
    }
}

// The descriptor set of INPS's causal table beside the catalogue's sets.
class FonteCausaliInps : public toolbox::FonteDescrittori {
  public:
    const toolbox::DefinizioneDescrittore* trova(std::string_view nome) const override {
        static constexpr toolbox::DefinizioneDescrittore unicainp{"unicainp", "CAUSALI INPS", "",
                                                                  &pds::cauinps::tracciato};
        if (nome == "unicainp") return &unicainp;
        return toolbox::fonteDescrittoriCatalogo().trova(nome);
    }
};

// A worker's pay data with its daily calendar (an event of each kind of the day's choice) and its
// bilateral conventions, ordinary and special: the file passes INPS's schema.
TEST_F(InvioFile, CalendarioEConvenzioniDelDatoRetributivo) {
    FonteCausaliInps fonte;
    toolbox::impostaFonteDescrittori(&fonte);
    struct Ripristina {
        ~Ripristina() { toolbox::impostaFonteDescrittori(nullptr); }
    } ripristina;
    mappaDelProdotto();
    mittente();
    ditte({1});
    ASSERT_GT(base::MCopy("/usr/lav/idx/tele_rv.*", "/usr/lav/0001"), 0);
    posizione(1, "1111111111");
    nomeLavoratori_ = "MARIO";
    lavoratori(1, {{"DC", "1111111111", "RSSMRA80A01H501U", "ROSSI"}});
    const auto chiave = [](toolbox::AISRecord& r, const char* prefisso, const char* tipo) {
        const auto c = [&](const char* nome) { return r.Campo(std::string(prefisso) + nome); };
        c("TR_PER")->ImpostaValore(tipo);
        c("ANNO")->ImpostaIntero(2024);
        c("MESE")->ImpostaIntero(3);
        c("MATRINPS")->ImpostaValore("1111111111");
        c("CFDIP")->ImpostaValore("RSSMRA80A01H501U");
        c("NUMELE")->ImpostaIntero(1);
        c("DATRET")->ImpostaIntero(1);
    };
    const auto scrivi = [&](const char* archivio, int layout, const char* prefisso,
                            const char* tipo,
                            std::vector<std::pair<std::string, std::string>> campi) {
        toolbox::AISArchivio arc;
        ASSERT_TRUE(arc.OpenTable(fmt::format("/usr/lav/0001/{}", archivio), 3, 2));
        auto r = pds_.RecordVuoto(layout);
        r->ImpostaNumeroArchivio(arc.NumeroArchivio());
        chiave(*r, prefisso, tipo);
        for (const auto& [campo, valore] : campi) {
            if (!valore.empty()) {
                ASSERT_TRUE(r->Campo(campo)->ImpostaValore(valore)) << campo;
            }
        }
        ASSERT_EQ(r->Save(1), 0);
    };
    scrivi("tele_r", 5, "TR", "RC",
           {{"TRUNIQUASEL", "1"},
            {"TRRIMPONIB_C", "1500"},
            {"TRRGGRETR", "26"},
            {"TRPROSET1", "10"},
            {"TRTIPCOP1", "X"}});
    scrivi("tele_p", 6, "TP", "PC", {});
    struct Giorno {
        const char* giorno;
        const char* lavorato;
        const char* copertura;
        const char* codice;
        const char* ore;
        const char* identificativo;
        const char* tipo;
    };
    const Giorno giorni[] = {{"1", "S", "", "", "", "", ""},
                             {"2", "N", "X", "CGO", "400", "2024000000012345", "A"},
                             {"3", "N", "", "ASO", "800", "0120123456789012", ""},
                             {"4", "N", "", "MV7", "800", "RSSMRA80A01H501U", "C"}};
    for (const Giorno& g : giorni)
        scrivi("tele_cg", 15, "TCG", "AC",
               {{"TCGGIORNO", g.giorno},
                {"TCGANNORIF", "2024"},
                {"TCGMESERIF", "3"},
                {"TCGLAV", g.lavorato},
                {"TCGTIPCOP", g.copertura},
                {"TCGEVE1COD", g.codice},
                {"TCGEVE1ORE", g.ore},
                {"TCGEVE1ID", g.identificativo},
                {"TCGEVE1TIP", g.tipo}});
    int progressivo = 0;
    for (const char* codice : {"META", "ABCD"})
        scrivi("tele_s", 7, "TS", "HC",
               {{"TSPROREC", std::to_string(++progressivo)},
                {"TSCBCOD", codice},
                {"TSCBIMP", "12.5"},
                {"TSCBMESE", "2"},
                {"TSCBANNO", "2024"}});
    kal::testing::creaArchivio("cauinps", "/usr/base/cauinps");
    {
        toolbox::AISArchivio arc;
        ASSERT_TRUE(arc.OpenTable("/usr/base/cauinps", 3, 2));
        toolbox::AISRecord r(pds::cauinps::tracciato);
        r.ImpostaNumeroArchivio(arc.NumeroArchivio());
        r.Campo("UNICAINPTREC")->ImpostaValore("A");
        r.Campo("UNICAINPCAUS")->ImpostaValore("ABCD");
        ASSERT_EQ(r.Save(1), 0);
    }
    ASSERT_EQ(esegui(), InvioSalvato);

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto dati =
        doc.document_element()
            .select_node("Azienda/PosContributiva/DenunciaIndividuale/DatiRetributivi")
            .node();
    const auto giorniFile = dati.select_nodes("Giorno");
    ASSERT_EQ(giorniFile.size(), 4u);
    EXPECT_STREQ(giorniFile[1].node().attribute("GG").value(), "2");
    const auto cig = giorniFile[1].node().child("EventoGiorn");
    EXPECT_STREQ(cig.child_value("NumOreEvento"), "400");
    EXPECT_STREQ(cig.child("IdentEventoCIG").attribute("TipoEventoCIG").value(), "A");
    EXPECT_STREQ(giorniFile[2].node().child("EventoGiorn").child_value("NumApprovazioneASOCred"),
                 "0120123456789012");
    EXPECT_STREQ(giorniFile[3]
                     .node()
                     .child("EventoGiorn")
                     .child("InfoAggEvento")
                     .attribute("TipoInfoAggEvento")
                     .value(),
                 "CM");
    const auto conv = dati.select_nodes("DatiParticolari/ConvBilat/Conv");
    ASSERT_EQ(conv.size(), 2u);
    EXPECT_STREQ(conv[0].node().child_value("CodConv"), "ABCD");
    EXPECT_STREQ(conv[1].node().child_value("CodConv"), "META");
    EXPECT_STREQ(conv[1].node().child_value("Importo"), "12,50");
    EXPECT_STREQ(conv[1].node().child("Importo").attribute("Periodo").value(), "2024-02");
    passaLoSchema();
}

}  // namespace
}  // namespace kal::desk

namespace kal::desk {
namespace {

// A worker of March 2024 on position 1111111111 of company 1 with his pay-data record 1, its
// tele_p record and rows of the company's item archives, written by field name.
// The run checks the file it saved against INPS's schema before it marks anybody as sent. The
// small map writes elements the schema does not know: with INPS's schema in the data root the
// file fails, stays under a name that says so, its errors are reported with their lines and
// nobody is marked as sent; without a readable schema the file is not taken either.
TEST_F(InvioFile, FileNonValidoConservatoConIlSuoNomeENessunoSegnato) {
    struct Caso {
        const char* nome;
        bool schemaInps;  // false: no schema in the data root
        const char* riga;
    };
    for (const Caso& c : {Caso{"schema INPS", true, "File UniEmens non valido per lo schema INPS"},
                          Caso{"schema mancante", false, "Schema INPS "}}) {
        SCOPED_TRACE(c.nome);
        ditte({1, 2});
        posizione(1, "1111111111");
        lavoratori(1, {{"DC", "1111111111", "RSSMRA80A01H501U", "ROSSI"}});
        const std::string schema = radice_.dati() + "/lav/base/" + NOME_SCHEMA_UNIEMENS;
        if (c.schemaInps)
            std::filesystem::copy_file(
                prova::origineSorgenti() / "schemas/uniemens/UniEMENSind.xsd", schema,
                std::filesystem::copy_options::overwrite_existing);
        else
            std::filesystem::remove(schema);
        ASSERT_EQ(esegui(), InvioFileNonValido);
        EXPECT_TRUE(fileSalvato_.empty());
        ASSERT_FALSE(fileNonValido_.empty());
        EXPECT_TRUE(fileNonValido_.ends_with("_NON_VALIDO.xml")) << fileNonValido_;
        EXPECT_TRUE(std::filesystem::exists(fileNonValido_));
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file(fileNonValido_.c_str()));
        EXPECT_STREQ(doc.document_element()
                         .select_node("Azienda/PosContributiva/DenunciaIndividuale/CFLavoratore")
                         .node()
                         .child_value(),
                     "RSSMRA80A01H501U");
        EXPECT_EQ(inviato(1, 4, "DC", "1111111111", "RSSMRA80A01H501U", "MTINVIATO"), "");
        const auto righe = righeReport();
        const auto conRiga = [&righe](std::string_view inizio) {
            return std::any_of(righe.begin(), righe.end(), [inizio](const std::string& r) {
                return r.find(inizio) != std::string::npos;
            });
        };
        EXPECT_TRUE(conRiga(c.riga)) << prova::contenutoFile(report_);
        EXPECT_TRUE(conRiga(fileNonValido_)) << prova::contenutoFile(report_);
        EXPECT_FALSE(conRiga("Totale aziende esportate"));
        const std::string log = prova::contenutoFile(logErrori_);
        EXPECT_NE(log.find(c.riga), std::string::npos) << log;
        // The schema's errors carry the line of the file where each is.
        if (c.schemaInps) {
            EXPECT_TRUE(conRiga("  riga ")) << prova::contenutoFile(report_);
            EXPECT_NE(log.find("- riga "), std::string::npos) << log;
        }
        std::filesystem::remove(fileNonValido_);
    }
}

// A worker whose record names an INPS position the company does not have in the month is not
// reachable by the walk of its positions: he is named in the report and the log (company,
// worker, what is missing), counted, and none of his company's workers is marked as sent, while
// the other company is; the run's outcome says workers are missing. Excluded by the user by his
// tax code, he is reported as such and the month is marked as sent.
TEST_F(InvioFile, LavoratoreSenzaPosizioneNominatoEMeseNonSegnato) {
    nomeLavoratori_ = "MARIO";
    const std::string verdi = base::completaCodiceFiscale("VRDGPP80A01H501");
    const std::string neri = base::completaCodiceFiscale("NRIFBA80A01H501");
    ditte({1, 2});
    posizione(1, "1111111111");
    posizione(2, "3333333333");
    lavoratori(1, {{"DC", "1111111111", "RSSMRA80A01H501U", "ROSSI"},
                   {"DC", "2222222222", verdi.c_str(), "VERDI"},
                   {"CC", "", neri.c_str(), "NERI"}});
    lavoratori(2, {{"DC", "3333333333", "BNCLGU80A01H501A", "BIANCHI"}});
    ASSERT_EQ(esegui(), InvioLavoratoriNonEsportati);
    ASSERT_FALSE(fileSalvato_.empty());
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    EXPECT_EQ(doc.document_element().select_nodes("//CFLavoratore").size(), 2u)
        << prova::contenutoFile(fileSalvato_);
    EXPECT_EQ(inviato(1, 4, "DC", "1111111111", "RSSMRA80A01H501U", "MTINVIATO"), "");
    EXPECT_EQ(inviato(2, 4, "DC", "3333333333", "BNCLGU80A01H501A", "MTINVIATO"), "S");
    const std::string report = prova::contenutoFile(report_);
    EXPECT_NE(report.find("Lavoratori non esportati  : 2 (senza posizione INPS 2, in errore 0, "
                          "non denunciati dal calcolo 0, esclusi dall'utente 0)"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("Azienda 0001, lavoratore " + verdi +
                          " VERDI MARIO, posizione 2222222222: nessuna posizione INPS 2222222222 "
                          "dell'azienda per 03/2024, lavoratore non esportato"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("Azienda 0001, lavoratore " + neri +
                          " NERI MARIO: nessuna posizione INPS senza matricola dell'azienda per "
                          "03/2024, lavoratore non esportato"),
              std::string::npos)
        << report;
    EXPECT_NE(prova::contenutoFile(logErrori_).find(verdi), std::string::npos);

    opzioni_->Campo("TMPCFESCL")->ImpostaValore(verdi + ", " + neri);
    ASSERT_EQ(esegui(), InvioSalvato);
    EXPECT_EQ(inviato(1, 4, "DC", "1111111111", "RSSMRA80A01H501U", "MTINVIATO"), "S");
    EXPECT_EQ(inviato(1, 4, "DC", "2222222222", verdi.c_str(), "MTINVIATO"), "");
    const std::string escluso = prova::contenutoFile(report_);
    EXPECT_NE(escluso.find("Azienda 0001, lavoratore " + verdi +
                           " VERDI MARIO, posizione 2222222222: escluso dall'utente"),
              std::string::npos)
        << escluso;
    EXPECT_NE(escluso.find("esclusi dall'utente 2)"), std::string::npos) << escluso;
}

// A worker that the company's computation of the month left out for master data his payslips
// lack has no record of the month, only the computation's note of him: he is named with what is
// missing, counted once however many of his payslips were left out, and none of his company's
// workers is marked as sent, while the other company is. Excluded by the user by his tax code,
// he is reported as such and the month is marked as sent.
TEST_F(InvioFile, LavoratoreNonDenunciatoDalCalcoloNominatoEMeseNonSegnato) {
    nomeLavoratori_ = "MARIO";
    const std::string verdi = base::completaCodiceFiscale("VRDGPP80A01H501");
    ditte({1, 2});
    posizione(1, "1111111111");
    posizione(2, "3333333333");
    lavoratori(1, {{"DC", "1111111111", "RSSMRA80A01H501U", "ROSSI"}});
    lavoratori(2, {{"DC", "3333333333", "BNCLGU80A01H501A", "BIANCHI"}});
    ASSERT_GT(base::MCopy("/usr/lav/idx/tele_nd.*", "/usr/lav/0001"), 0);
    {
        toolbox::AISArchivio arc;
        ASSERT_TRUE(arc.OpenTable("/usr/lav/0001/tele_nd", 3, 2));
        for (const long numeroBusta : {0, 1}) {
            toolbox::AISRecord r(pds::tele_nd::tracciato);
            r.ImpostaNumeroArchivio(arc.NumeroArchivio());
            r.Campo("ND_TIPO")->ImpostaValore("DC");
            r.Campo("ND_ANNO")->ImpostaIntero(2024);
            r.Campo("ND_MESE")->ImpostaIntero(3);
            r.Campo("ND_LAVORATORE")->ImpostaValore(verdi);
            r.Campo("ND_GENERE_BUSTA")->ImpostaValore("B");
            r.Campo("ND_NUMERO_BUSTA")->ImpostaIntero(numeroBusta);
            r.Campo("ND_NUMERO_LAVORATORE")->ImpostaIntero(7);
            r.Campo("ND_COGNOME")->ImpostaValore("VERDI");
            r.Campo("ND_NOME")->ImpostaValore("GIUSEPPE");
            r.Campo("ND_MANCANTE")
                ->ImpostaValore(
                    "l'azienda 0001 non ha la posizione INPS n. 2 indicata nella busta "
                    "(contratto 01)");
            ASSERT_EQ(r.Save(1), 0);
        }
    }
    ASSERT_EQ(esegui(), InvioLavoratoriNonEsportati);
    ASSERT_FALSE(fileSalvato_.empty());
    EXPECT_EQ(inviato(1, 4, "DC", "1111111111", "RSSMRA80A01H501U", "MTINVIATO"), "");
    EXPECT_EQ(inviato(2, 4, "DC", "3333333333", "BNCLGU80A01H501A", "MTINVIATO"), "S");
    const std::string report = prova::contenutoFile(report_);
    EXPECT_NE(report.find("Lavoratori non esportati  : 1 (senza posizione INPS 0, in errore 0, "
                          "non denunciati dal calcolo 1, esclusi dall'utente 0)"),
              std::string::npos)
        << report;
    for (const char* busta : {"B0", "B1"})
        EXPECT_NE(
            report.find("Azienda 0001, lavoratore " + verdi + " VERDI GIUSEPPE: busta " + busta +
                        " non denunciata dal calcolo del mese (l'azienda 0001 non ha la "
                        "posizione INPS n. 2 indicata nella busta (contratto 01)), "
                        "lavoratore non esportato"),
            std::string::npos)
            << report;
    EXPECT_NE(prova::contenutoFile(logErrori_).find(verdi), std::string::npos);

    opzioni_->Campo("TMPCFESCL")->ImpostaValore(verdi);
    ASSERT_EQ(esegui(), InvioSalvato);
    EXPECT_EQ(inviato(1, 4, "DC", "1111111111", "RSSMRA80A01H501U", "MTINVIATO"), "S");
    const std::string escluso = prova::contenutoFile(report_);
    EXPECT_NE(
        escluso.find("Azienda 0001, lavoratore " + verdi + " VERDI GIUSEPPE: escluso dall'utente"),
        std::string::npos)
        << escluso;
    EXPECT_NE(escluso.find("non denunciati dal calcolo 0, esclusi dall'utente 1)"),
              std::string::npos)
        << escluso;
}

// The user's exclusions are tax codes: a wrong one is refused with the option named, before any
// file is written.
TEST_F(InvioFile, EsclusoConCodiceFiscaleErratoRifiutato) {
    ditte({1, 2});
    posizione(1, "1111111111");
    lavoratori(1, {{"DC", "1111111111", "RSSMRA80A01H501U", "ROSSI"}});
    opzioni_->Campo("TMPCFESCL")->ImpostaValore("RSSMRA80A01H501X");
    ASSERT_EQ(esegui(), InvioErrore);
    EXPECT_TRUE(fileSalvato_.empty());
    const std::string log = prova::contenutoFile(logErrori_);
    EXPECT_NE(log.find("Opzione TMPCFESCL (lavoratori esclusi): codice fiscale RSSMRA80A01H501X "
                       "non valido"),
              std::string::npos)
        << log;
    EXPECT_EQ(inviato(1, 4, "DC", "1111111111", "RSSMRA80A01H501U", "MTINVIATO"), "");
}

// A negative taxable amount would declare weeks and a credit with no pay behind them: the worker
// is not written and not marked, the report says why with the amount, the rest of the company is
// written and marked, and the run's outcome says a worker is missing.
TEST_F(InvioFile, ImponibileNegativoLavoratoreNonEsportato) {
    nomeLavoratori_ = "MARIO";
    ditte({1, 2});
    posizione(1, "1111111111");
    lavoratori(1, {{"DC", "1111111111", "RSSMRA80A01H501U", "ROSSI"},
                   {"DC", "1111111111", "BNCLGU80A01H501A", "BIANCHI"}});
    {
        toolbox::AISArchivio arc;
        ASSERT_TRUE(arc.OpenTable("/usr/lav/0001/tele_r", 3, 2));
        for (const auto& [cf, imponibile] :
             {std::pair{"RSSMRA80A01H501U", "1500.00"}, std::pair{"BNCLGU80A01H501A", "-200.00"}}) {
            auto r = pds_.RecordVuoto(5);
            r->ImpostaNumeroArchivio(arc.NumeroArchivio());
            r->Campo("TRTR_PER")->ImpostaValore("RC");
            r->Campo("TRANNO")->ImpostaIntero(2024);
            r->Campo("TRMESE")->ImpostaIntero(3);
            r->Campo("TRMATRINPS")->ImpostaValore("1111111111");
            r->Campo("TRCFDIP")->ImpostaValore(cf);
            r->Campo("TRNUMELE")->ImpostaIntero(1);
            r->Campo("TRDATRET")->ImpostaIntero(1);
            ASSERT_TRUE(r->Campo("TRRIMPONIB_C")->ImpostaValore(imponibile));
            ASSERT_EQ(r->Save(1), 0);
        }
    }
    ASSERT_EQ(esegui(), InvioLavoratoriNonEsportati);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto individuali =
        doc.document_element().select_nodes("Azienda/PosContributiva/DenunciaIndividuale");
    ASSERT_EQ(individuali.size(), 1u) << prova::contenutoFile(fileSalvato_);
    EXPECT_STREQ(individuali[0].node().child_value("CFLavoratore"), "RSSMRA80A01H501U");
    EXPECT_EQ(inviato(1, 4, "DC", "1111111111", "RSSMRA80A01H501U", "MTINVIATO"), "S");
    EXPECT_EQ(inviato(1, 4, "DC", "1111111111", "BNCLGU80A01H501A", "MTINVIATO"), "");
    const std::string report = prova::contenutoFile(report_);
    EXPECT_NE(report.find("Azienda 0001, lavoratore BNCLGU80A01H501A BIANCHI MARIO, posizione "
                          "1111111111: imponibile negativo (-200.00), lavoratore non esportato"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("in errore 1,"), std::string::npos) << report;
}

// From December 2021 INPS refuses an individual declaration without the national-contracts code
// of the worker's contract: the worker whose record has none is not written, the report names
// him, he counts among those in error, and none of his company's workers is marked as sent, so
// that the next run, with the code given, sends them all; the other company is marked.
TEST_F(InvioFile, SenzaCodiceContrattoCnelLavoratoreNonEsportatoEMeseNonSegnato) {
    nomeLavoratori_ = "MARIO";
    ditte({1, 2});
    posizione(1, "1111111111");
    posizione(2, "3333333333");
    lavoratori(1, {{"DC", "1111111111", "RSSMRA80A01H501U", "ROSSI"},
                   {"DC", "1111111111", "BNCLGU80A01H501A", "BIANCHI"}});
    lavoratori(2, {{"DC", "3333333333", "NRIFBA80A01H501X", "NERI"}});
    campoLavoratore(1, "1111111111", "BNCLGU80A01H501A", "MTDCODCONTR4", "");
    ASSERT_EQ(esegui(), InvioLavoratoriNonEsportati);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    std::vector<std::string> scritti;
    for (const auto& d :
         doc.document_element().select_nodes("Azienda/PosContributiva/DenunciaIndividuale"))
        scritti.emplace_back(d.node().child_value("CFLavoratore"));
    EXPECT_EQ(scritti, (std::vector<std::string>{"RSSMRA80A01H501U", "NRIFBA80A01H501X"}));
    EXPECT_EQ(inviato(1, 4, "DC", "1111111111", "RSSMRA80A01H501U", "MTINVIATO"), "");
    EXPECT_EQ(inviato(1, 4, "DC", "1111111111", "BNCLGU80A01H501A", "MTINVIATO"), "");
    EXPECT_EQ(inviato(2, 4, "DC", "3333333333", "NRIFBA80A01H501X", "MTINVIATO"), "S");
    const std::string report = prova::contenutoFile(report_);
    EXPECT_NE(report.find("Azienda 0001, lavoratore BNCLGU80A01H501A BIANCHI MARIO, posizione "
                          "1111111111: nessun codice contratto CNEL (CodiceContratto), "
                          "lavoratore non esportato"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("in errore 1,"), std::string::npos) << report;
}

// A tax code whose check character is wrong is refused by INPS with the worker: he is not
// written, the report names him with the character expected, and his company's month is not
// marked as sent. A homonym's code (digits replaced by letters, RSSMRA80A01H50MM: the last
// digit 1 as M, check letter M) is a right one and is written.
TEST_F(InvioFile, CodiceFiscaleLavoratoreErratoNonEsportato) {
    nomeLavoratori_ = "MARIO";
    ditte({1, 2});
    posizione(1, "1111111111");
    lavoratori(1, {{"DC", "1111111111", "RSSMRA80A01H501X", "ROSSI"},
                   {"DC", "1111111111", "RSSMRA80A01H50MM", "ROSSI"},
                   {"CC", "", "BNCLGU80A01H501B", "BIANCHI"}});
    posizione(1, "");
    ASSERT_EQ(esegui(), InvioLavoratoriNonEsportati);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto individuali =
        doc.document_element().select_nodes("Azienda/PosContributiva/DenunciaIndividuale");
    ASSERT_EQ(individuali.size(), 1u) << prova::contenutoFile(fileSalvato_);
    EXPECT_STREQ(individuali[0].node().child_value("CFLavoratore"), "RSSMRA80A01H50MM");
    EXPECT_TRUE(
        doc.document_element().select_nodes("Azienda/ListaCollaboratori/Collaboratore").empty());
    EXPECT_EQ(inviato(1, 4, "DC", "1111111111", "RSSMRA80A01H50MM", "MTINVIATO"), "");
    const std::string report = prova::contenutoFile(report_);
    EXPECT_NE(report.find("Azienda 0001, lavoratore RSSMRA80A01H501X ROSSI MARIO, posizione "
                          "1111111111: codice fiscale \"RSSMRA80A01H501X\" errato (carattere di "
                          "controllo errato: atteso U), lavoratore non esportato"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("Azienda 0001, lavoratore BNCLGU80A01H501B BIANCHI MARIO: codice "
                          "fiscale \"BNCLGU80A01H501B\" errato (carattere di controllo errato: "
                          "atteso A), lavoratore non esportato"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("in errore 2,"), std::string::npos) << report;
}

// A company whose 11-digit tax code has a wrong check digit (0123456789 gives 7, not 0) is
// refused by INPS with all its workers: its position is not written, the report names it, and
// the other company is written.
TEST_F(InvioFile, CodiceFiscaleAziendaErratoPosizioneNonEsportata) {
    ASSERT_TRUE(prova::creaRegistroDitte({{1, "ALFA SPA"}, {2, "BETA SRL"}, {3, "GAMMA SNC"}}));
    {
        std::string unica(LUNGHEZZA_UNICA, ' ');
        pds::setTesto(unica.data(), pds::unica::AUTR, "A");
        pds::setIntero(unica.data(), pds::unica::AUCODNO, 3);
        pds::setTesto(unica.data(), pds::unica::AUCODFI, "01234567890");
        ASSERT_EQ(testing::aggiungiRecord("/usr/base/unica", unica), 0);
    }
    ditte({1, 3});
    posizione(1, "1111111111");
    posizione(3, "3333333333");
    lavoratori(1, {{"DC", "1111111111", "RSSMRA80A01H501U", "ROSSI"}});
    lavoratori(3, {{"DC", "3333333333", "BNCLGU80A01H501A", "BIANCHI"}});
    ASSERT_EQ(esegui(), InvioLavoratoriNonEsportati);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    EXPECT_EQ(doc.document_element().select_nodes("Azienda").size(), 1u);
    const auto individuali =
        doc.document_element().select_nodes("Azienda/PosContributiva/DenunciaIndividuale");
    ASSERT_EQ(individuali.size(), 1u) << prova::contenutoFile(fileSalvato_);
    EXPECT_STREQ(individuali[0].node().child_value("CFLavoratore"), "RSSMRA80A01H501U");
    EXPECT_EQ(inviato(3, 4, "DC", "3333333333", "BNCLGU80A01H501A", "MTINVIATO"), "");
    const std::string report = prova::contenutoFile(report_);
    EXPECT_NE(report.find("Azienda 0003: codice fiscale \"01234567890\" errato (cifra di "
                          "controllo errata: attesa 7), posizione 3333333333 non esportata"),
              std::string::npos)
        << report;
}

// A sender's tax code with a wrong check character makes INPS refuse the whole file: none is
// written, the log says which code is wrong, and no worker is marked as sent.
TEST_F(InvioFile, CodiceFiscaleMittenteErratoNessunFile) {
    ditte({1});
    mittente();
    posizione(1, "1111111111");
    lavoratori(1, {{"DC", "1111111111", "RSSMRA80A01H501U", "ROSSI"}});
    {
        toolbox::AISArchivio arc;
        ASSERT_TRUE(arc.OpenTable("/usr/lav/base/ced", 3, 2));
        auto r = pds_.RecordVuoto(8);
        r->ImpostaNumeroArchivio(arc.NumeroArchivio());
        r->Campo("CDREC")->ImpostaValore("ced ");
        ASSERT_EQ(r->Refresh(true), 0);
        r->Campo("CDCFRESPTRAS")->ImpostaValore("RSSMRA80A01H501X");
        ASSERT_EQ(r->Save(3), 0);
    }
    EXPECT_EQ(esegui(), InvioErrore);
    EXPECT_TRUE(fileSalvato_.empty());
    EXPECT_EQ(inviato(1, 4, "DC", "1111111111", "RSSMRA80A01H501U", "MTINVIATO"), "");
    const std::string log = prova::contenutoFile(logErrori_);
    EXPECT_NE(log.find("Mittente 0: codice fiscale \"RSSMRA80A01H501X\" (CFPersonaMittente) "
                       "errato (carattere di controllo errato: atteso U)"),
              std::string::npos)
        << log;
}

// A worker the computation left out for the whole month (a negative taxable pay) is kept under
// no payslip of his own: the file run names him among the workers not exported, with the
// reason, and does not mark his company's month as sent.
TEST_F(InvioFile, LavoratoreLasciatoFuoriPerIlMeseNominato) {
    nomeLavoratori_ = "MARIO";
    const std::string verdi = base::completaCodiceFiscale("VRDGPP80A01H501");
    ditte({1, 2});
    posizione(1, "1111111111");
    lavoratori(1, {{"DC", "1111111111", "RSSMRA80A01H501U", "ROSSI"}});
    ASSERT_GT(base::MCopy("/usr/lav/idx/tele_nd.*", "/usr/lav/0001"), 0);
    {
        toolbox::AISArchivio arc;
        ASSERT_TRUE(arc.OpenTable("/usr/lav/0001/tele_nd", 3, 2));
        toolbox::AISRecord r(pds::tele_nd::tracciato);
        r.ImpostaNumeroArchivio(arc.NumeroArchivio());
        r.Campo("ND_TIPO")->ImpostaValore("DC");
        r.Campo("ND_ANNO")->ImpostaIntero(2024);
        r.Campo("ND_MESE")->ImpostaIntero(3);
        r.Campo("ND_LAVORATORE")->ImpostaValore(verdi);
        r.Campo("ND_GENERE_BUSTA")->ImpostaValore(" ");
        r.Campo("ND_NUMERO_BUSTA")->ImpostaIntero(0);
        r.Campo("ND_NUMERO_LAVORATORE")->ImpostaIntero(7);
        r.Campo("ND_COGNOME")->ImpostaValore("VERDI");
        r.Campo("ND_NOME")->ImpostaValore("GIUSEPPE");
        r.Campo("ND_MANCANTE")
            ->ImpostaValore("imponibile contributivo del mese negativo (-2000.00)");
        ASSERT_EQ(r.Save(1), 0);
    }
    ASSERT_EQ(esegui(), InvioLavoratoriNonEsportati);
    EXPECT_EQ(inviato(1, 4, "DC", "1111111111", "RSSMRA80A01H501U", "MTINVIATO"), "");
    const std::string report = prova::contenutoFile(report_);
    EXPECT_NE(report.find("Azienda 0001, lavoratore " + verdi +
                          " VERDI GIUSEPPE: buste del mese non denunciate dal calcolo del mese "
                          "(imponibile contributivo del mese negativo (-2000.00)), lavoratore "
                          "non esportato"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("non denunciati dal calcolo 1,"), std::string::npos) << report;
}

// A sender the sender table does not hold would write a file without its sender: the error
// names it.
TEST_F(InvioFile, MittenteNonTrovatoNominato) {
    ditte({1, 2});
    posizione(1, "1111111111", "", "", 5);
    lavoratori(1, {{"DC", "1111111111", "RSSMRA80A01H501U", "ROSSI"}});
    opzioni_->Campo("TMPRINAI")->ImpostaIntero(5);
    esegui();
    const std::string log = prova::contenutoFile(logErrori_);
    EXPECT_NE(log.find("Mittente 5 non trovato nella tabella dei mittenti (ced)"),
              std::string::npos)
        << log;
}

// An agricultural position without the company's record of its month is not written: it is
// named and counted, and its company's other workers are not marked as sent.
TEST_F(InvioFile, PosizioneAgricolaSenzaDatiAziendaliMeseNonSegnato) {
    ditte({1, 2});
    posizione(1, "1111111111");
    lavoratori(1, {{"DC", "1111111111", "RSSMRA80A01H501U", "ROSSI"}});
    posizioneAgricola(1, "2222222222", "CIDA000009", {{"AGRMRA80A01H501X", "CIDA000009"}});
    ASSERT_EQ(esegui(), InvioLavoratoriNonEsportati);
    const std::string report = prova::contenutoFile(report_);
    EXPECT_NE(report.find("Azienda 0001: posizione agricola CIDA000009 senza dati aziendali del "
                          "mese (atele), non esportata"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("Posizioni non esportate   : 1"), std::string::npos) << report;
    EXPECT_EQ(inviato(1, 4, "DC", "1111111111", "RSSMRA80A01H501U", "MTINVIATO"), "");
}

class InvioFileRighe : public InvioFile {
  protected:
    void SetUp() override {
        InvioFile::SetUp();
        mappaDelProdotto();
        mittente();
        ditte({1});
        ASSERT_GT(base::MCopy("/usr/lav/idx/tele_rv.*", "/usr/lav/0001"), 0);
        posizione(1, "1111111111");
        nomeLavoratori_ = "MARIO";
        lavoratori(1, {{"DC", "1111111111", "RSSMRA80A01H501U", "ROSSI"}});
    }

    using Campi = std::vector<std::pair<std::string, std::string>>;

    void scrivi(const char* archivio, int layout, const char* prefisso, const char* tipo,
                const Campi& campi, int progressivo = 0, const char* cf = "RSSMRA80A01H501U") {
        toolbox::AISArchivio arc;
        ASSERT_TRUE(arc.OpenTable(fmt::format("/usr/lav/0001/{}", archivio), 3, 2));
        auto r = pds_.RecordVuoto(layout);
        r->ImpostaNumeroArchivio(arc.NumeroArchivio());
        const auto c = [&](const char* nome) { return r->Campo(std::string(prefisso) + nome); };
        c("TR_PER")->ImpostaValore(tipo);
        c("ANNO")->ImpostaIntero(2024);
        c("MESE")->ImpostaIntero(3);
        c("MATRINPS")->ImpostaValore("1111111111");
        c("CFDIP")->ImpostaValore(cf);
        c("NUMELE")->ImpostaIntero(1);
        c("DATRET")->ImpostaIntero(1);
        if (progressivo > 0) c("PROREC")->ImpostaIntero(progressivo);
        for (const auto& [campo, valore] : campi) {
            ASSERT_NE(r->Campo(campo), nullptr) << campo;
            ASSERT_TRUE(r->Campo(campo)->ImpostaValore(valore)) << campo << " " << valore;
        }
        ASSERT_EQ(r->Save(1), 0);
    }

    void datiRetributivi(Campi campiR, const Campi& campiP = {},
                         const char* cf = "RSSMRA80A01H501U") {
        campiR.insert(campiR.begin(), {{"TRUNIQUASEL", "1"},
                                       {"TRRIMPONIB_C", "1500"},
                                       {"TRRGGRETR", "26"},
                                       {"TRPROSET1", "10"},
                                       {"TRTIPCOP1", "X"}});
        scrivi("tele_r", 5, "TR", "RC", campiR, 0, cf);
        scrivi("tele_p", 6, "TP", "PC", campiP, 0, cf);
    }

    // The worker's pay data in the file, by his tax code.
    pugi::xml_node datiRetributiviDi(pugi::xml_document& doc, const char* cf) {
        return denunciaIndividualeDi(doc, cf).child("DatiRetributivi");
    }

    pugi::xml_node datiRetributiviNelFile(pugi::xml_document& doc) {
        EXPECT_TRUE(doc.load_file(fileSalvato_.c_str()));
        return doc.document_element()
            .select_node("Azienda/PosContributiva/DenunciaIndividuale/DatiRetributivi")
            .node();
    }

    static std::vector<std::string> testi(pugi::xml_node nodo, const char* xpath) {
        std::vector<std::string> valori;
        for (const auto& n : nodo.select_nodes(xpath))
            valori.emplace_back(n.node().child_value());
        return valori;
    }
};

// The worker's adjustments: the month's own amounts of the pay data, and one element per row of
// his items that carries its amount, each under its container.
TEST_F(InvioFileRighe, ConguagliIndividualiDelleRighe) {
    datiRetributivi({{"TRCAIMP", "1500.00"},
                     {"TRMALCREIND", "120.50"},
                     {"TRCIGSCREIND", "300.00"},
                     {"TRFONINTIMP", "1500.00"},
                     {"TRFONINTCON", "15.00"}});
    int n = 0;
    const auto riga = [&](const char* tipo, const Campi& campi) {
        scrivi("tele_rv", 9, "TRV", tipo, campi, ++n);
    };
    // Two ordinary additional contributions: one element; two ordinary recoveries: two.
    riga("PC", {{"TRVCODEBCAU", "M020"}, {"TRVCODEBIMP", "10.00"}});
    riga("PC", {{"TRVCODEBCAU", "M021"}, {"TRVCODEBIMP", "11.00"}});
    riga("QC", {{"TRVCOCREACCAU", "L020"}, {"TRVCOCREACIMP", "20.00"}});
    riga("QC", {{"TRVCOCREACCAU", "L021"}, {"TRVCOCREACIMP", "21.00"}});
    // A row without its amount is left out.
    riga("EC", {{"TRVMALCRECAU", "L200"}});
    // A "P300" item with days and a base of its own is written without an amount to pay.
    riga("NC", {{"TRVALTDCAU", "P300"}, {"TRVALTDNUMGG", "3"}, {"TRVALTDALTIMP", "150.00"}});
    riga("OC", {{"TRVALTCCAU", "L400"}, {"TRVALTCIMP", "40.00"}});
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    const auto dr = datiRetributiviNelFile(doc);
    ASSERT_TRUE(dr) << prova::contenutoFile(fileSalvato_);

    struct Caso {
        const char* xpath;
        std::vector<std::string> attesi;
    };
    const Caso casi[] = {
        // A base without a contribution: the contribution is "0".
        {"ContribuzioneAggiuntiva/Contrib1PerCento/ImponibileCtrAgg", {"1500"}},
        {"ContribuzioneAggiuntiva/Contrib1PerCento/ContribAggCorrente", {"0"}},
        {"ContribuzioneAggiuntiva/Regolarizz1PerCento", {}},
        {"FondoIntegrativo/ContributoFondoIntegr", {"15,00"}},
        // Sickness with the month's benefit only, no row with an amount.
        {"Malattia/MalACredito/IndennitaMalattia", {"120,50"}},
        {"Malattia/MalACredito/MalACredAltre", {}},
        {"Malattia/MalADebito", {}},
        {"Maternita", {}},
        {"GestioneANF", {}},
        {"GestioneCIG/CIGOrdADebito/CausaleContrAddCIGO", {"M020"}},
        {"GestioneCIG/CIGOrdACredito/CIGOACredAltre/CausaleCongCIGO", {"L020", "L021"}},
        {"GestioneCIG/CIGOrdACredito/CIGOACredAltre/ImportoCongCIGO", {"20,00", "21,00"}},
        {"GestioneCIG/CIGOrdACredito/IndOrdinaria", {}},
        {"GestioneCIG/CIGStraordACredito/IndStraordinaria", {"300,00"}},
        {"LavPensionato", {}},
        {"AltreADebito/CausaleADebito", {"P300"}},
        {"AltreADebito/NumGG", {"3"}},
        {"AltreADebito/AltroImponibile", {"150"}},
        {"AltreADebito/ImportoADebito", {"0"}},
        {"AltreACredito/ImportoACredito", {"40,00"}},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(testi(dr, c.xpath), c.attesi) << c.xpath << "\n"
                                                << prova::contenutoFile(fileSalvato_);
    passaLoSchema();
}

// The disabled worker's benefit names the region granting it: amounts and a causal without a
// region (a month computed before the region was given) leave the benefit out, so that the file
// does not carry a benefit without its region, which INPS's schema refuses.
TEST_F(InvioFileRighe, BeneficioDelDisabileSoloConLaRegione) {
    datiRetributivi({{"TRLDABENCOR", "250.00"}, {"TRLDABENARR", "40.00"}, {"TRLAVDISCAU", "D50"}});
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    const auto dr = datiRetributiviNelFile(doc);
    ASSERT_TRUE(dr) << prova::contenutoFile(fileSalvato_);
    EXPECT_FALSE(dr.child("LavDivAbile")) << prova::contenutoFile(fileSalvato_);
    passaLoSchema();
}

// A seafarer of a 2024 declaration files the pay components of the declarations from 2015, in
// whole euro: ROSSI's fixed 2,150.40 gives 2150, variable 310.60 gives 311 (half away from zero),
// the overtime left empty is declared 0, the contract ticked "S" and the landing day 18; BIANCHI's
// fixed 1,800.00 with the contract unticked gives 1800, 0, 0, "N" and no landing day. VERDI has no
// seafarer data (not even the contract's "N" that the monthly computation writes): no
// PrevMarinara and no FondiSpeciali. The file passes INPS's schema.
TEST_F(InvioFileRighe, PrevidenzaMarinaraDal2015) {
    lavoratori(1, {{"DC", "1111111111", "BNCLGU80A01H501A", "BIANCHI"},
                   {"DC", "1111111111", "VRDGPP80A01H501U", "VERDI"}});
    struct Caso {
        const char* cf;
        Campi tp;
        bool presente;
        const char* fisse;
        const char* variabili;
        const char* contratto;
        const char* sbarco;
    };
    const Caso casi[] = {
        {"RSSMRA80A01H501U",
         {{"TPPMCOMPRETFIS", "2150.40"},
          {"TPPMCOMPRETVAR", "310.60"},
          {"TPPMCONTRINDAZ", "S"},
          {"TPPMGIOSBARCO", "18"}},
         true,
         "2150",
         "311",
         "S",
         "18"},
        {"BNCLGU80A01H501A",
         {{"TPPMCOMPRETFIS", "1800"}, {"TPPMCONTRINDAZ", "N"}},
         true,
         "1800",
         "0",
         "N",
         ""},
        {"VRDGPP80A01H501U", {}, false, "", "", "", ""},
    };
    for (const Caso& c : casi)
        datiRetributivi({}, c.tp, c.cf);
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.cf);
        const auto dr = datiRetributiviDi(doc, c.cf);
        ASSERT_TRUE(dr) << prova::contenutoFile(fileSalvato_);
        const auto pm = dr.select_node("DatiParticolari/FondiSpeciali/PrevMarinara").node();
        EXPECT_EQ(static_cast<bool>(pm), c.presente) << prova::contenutoFile(fileSalvato_);
        if (c.presente) {
            EXPECT_STREQ(pm.child_value("ComponentiFisseRetribPM"), c.fisse);
            EXPECT_STREQ(pm.child_value("ComponentiVariabiliRetribPM"), c.variabili);
            EXPECT_STREQ(pm.child_value("ComponentiStraordRetribPM"), "0");
            EXPECT_STREQ(pm.child_value("PresContrattoIndAzPM"), c.contratto);
            EXPECT_STREQ(pm.child_value("GiornoSbarcoPM"), c.sbarco);
            EXPECT_FALSE(pm.child("RetrMediaGiornaliera"));
        } else {
            EXPECT_FALSE(dr.select_node("DatiParticolari/FondiSpeciali").node());
        }
    }
    passaLoSchema();
}

// The pay data's mark forces the taxable pay to zero: ROSSI's "S" writes the attribute "S";
// BIANCHI's month, without the mark, carries no attribute. The file passes INPS's schema.
TEST_F(InvioFileRighe, ImponibileForzatoAZeroSoloConIlSegno) {
    lavoratori(1, {{"DC", "1111111111", "BNCLGU80A01H501A", "BIANCHI"}});
    datiRetributivi({{"TRFORZIMPZERO", "S"}});
    datiRetributivi({}, {}, "BNCLGU80A01H501A");
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto rossi = datiRetributiviDi(doc, "RSSMRA80A01H501U");
    const auto bianchi = datiRetributiviDi(doc, "BNCLGU80A01H501A");
    ASSERT_TRUE(rossi && bianchi) << prova::contenutoFile(fileSalvato_);
    EXPECT_STREQ(rossi.attribute("ForzImpZero").as_string(), "S");
    EXPECT_FALSE(bianchi.attribute("ForzImpZero"));
    passaLoSchema();
}

// The atypical contribution of a 2024 month: ROSSI's period 4 to 29 March, 4 weeks, taxable
// 3,200.40 declared in whole euro as 3200 and a contribution of 123.45 written with its decimal
// comma. BIANCHI's month carries the taxable amount and contribution that the posting of mapping
// 102 wrote, but no period: the file leaves his atypical contribution out rather than declare it
// without the dates INPS's schema asks for. The file passes the schema.
TEST_F(InvioFileRighe, ContribuzioneAtipicaConIlSuoPeriodo) {
    lavoratori(1, {{"DC", "1111111111", "BNCLGU80A01H501A", "BIANCHI"}});
    datiRetributivi({}, {{"TPCADAL", std::to_string(core::numeroGiorno(2024, 3, 4))},
                         {"TPCAAL", std::to_string(core::numeroGiorno(2024, 3, 29))},
                         {"TPCASETT", "4"},
                         {"TPCAIMPONIB", "3200.40"},
                         {"TPCACONTR", "123.45"}});
    datiRetributivi({}, {{"TPCAIMPONIB", "2800"}, {"TPCACONTR", "98.00"}}, "BNCLGU80A01H501A");
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto rossi = datiRetributiviDi(doc, "RSSMRA80A01H501U");
    const auto bianchi = datiRetributiviDi(doc, "BNCLGU80A01H501A");
    ASSERT_TRUE(rossi && bianchi) << prova::contenutoFile(fileSalvato_);
    const auto at = rossi.select_node("DatiParticolari/ContribAtipica").node();
    ASSERT_TRUE(at) << prova::contenutoFile(fileSalvato_);
    EXPECT_STREQ(at.child_value("Imponibile"), "3200");
    EXPECT_STREQ(at.child_value("ContributoAtipica"), "123,45");
    EXPECT_STREQ(at.child_value("Dal"), "2024-03-04");
    EXPECT_STREQ(at.child_value("Al"), "2024-03-29");
    EXPECT_STREQ(at.child_value("NumSettimane"), "4");
    EXPECT_FALSE(bianchi.select_node("DatiParticolari/ContribAtipica").node());
    passaLoSchema();
}

// The contract awards the worker works on: one Appalto per row of kind "Z" of his items, with
// the contractors' tax codes he has (two, then one), under one GestioneAppalti; a worker without
// such rows has none (the other tests' files).
TEST_F(InvioFileRighe, AppaltiDelleRighe) {
    datiRetributivi({});
    scrivi("tele_rv", 9, "TRV", "ZC",
           {{"TRVAPPIDENTIF", "AP000123"},
            {"TRVAPPCODFIS1", "01234567890"},
            {"TRVAPPCODFIS2", "09876543210"}},
           1);
    scrivi("tele_rv", 9, "TRV", "ZC",
           {{"TRVAPPIDENTIF", "AP000124"}, {"TRVAPPCODFIS1", "01234567890"}}, 2);
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto appalti = doc.document_element().select_nodes(
        "Azienda/PosContributiva/DenunciaIndividuale/GestioneAppalti/Appalto");
    ASSERT_EQ(appalti.size(), 2u) << prova::contenutoFile(fileSalvato_);
    EXPECT_STREQ(appalti[0].node().child_value("IdentAppalto"), "AP000123");
    EXPECT_EQ(testi(appalti[0].node(), "CFAppaltatore"),
              (std::vector<std::string>{"01234567890", "09876543210"}));
    EXPECT_STREQ(appalti[1].node().child_value("IdentAppalto"), "AP000124");
    EXPECT_EQ(testi(appalti[1].node(), "CFAppaltatore"), (std::vector<std::string>{"01234567890"}));
    passaLoSchema();
}

// A sports or entertainment worker's month: one RetribuzioneOrdinaria per ordinary-pay period
// ("O": 31 days, 26.00 contribution days in hundredths, 1 to 31 March, 2,150 euros) and one
// RetribuzioneSpeciale per special pay ("P": cause "PR", 300 euros for January to March), each
// with its period; each element passes INPS's schema.
TEST_F(InvioFileRighe, RetribuzioniOrdinarieESpecialiDelloSportESpettacolo) {
    datiRetributivi({});
    const auto giorno = [](int mese, int g) {
        return std::to_string(core::numeroGiorno(2024, mese, g));
    };
    scrivi("tele_s", 7, "TS", "OC",
           {{"TS_GIORNI_PERIODO", "31"},
            {"TSO_CENTESIMI_GIORNI", "2600"},
            {"TS_DATA_INIZIO", giorno(3, 1)},
            {"TS_DATA_FINE", giorno(3, 31)},
            {"TS_IMPORTO", "2150.00"}},
           1);
    scrivi("tele_s", 7, "TS", "PC",
           {{"TSP_CAUSALE", "PR"},
            {"TSP_IMPORTO", "300.00"},
            {"TS_DATA_INIZIO_P", giorno(1, 1)},
            {"TS_DATA_FINE_P", giorno(3, 31)}},
           2);
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    const auto dr = datiRetributiviNelFile(doc);
    const auto mese =
        dr.select_node("DatiParticolari/FondiSpeciali/SportSpet/DatiMeseSportSpet").node();
    ASSERT_TRUE(mese) << prova::contenutoFile(fileSalvato_);
    const auto ordinarie = mese.select_nodes("RetribuzioneOrdinaria");
    ASSERT_EQ(ordinarie.size(), 1u) << prova::contenutoFile(fileSalvato_);
    const auto ordinaria = ordinarie[0].node();
    EXPECT_STREQ(ordinaria.child_value("NumGiorniLavorati"), "31");
    EXPECT_STREQ(ordinaria.child_value("GiorniUtiliPeriodo"), "2600");
    EXPECT_STREQ(ordinaria.child("Periodo").child_value("DataInizio"), "2024-03-01");
    EXPECT_STREQ(ordinaria.child("Periodo").child_value("DataFine"), "2024-03-31");
    EXPECT_STREQ(ordinaria.child_value("ImpRetrOrdinaria"), "2150");
    const auto speciali = mese.select_nodes("RetribuzioneSpeciale");
    ASSERT_EQ(speciali.size(), 1u);
    const auto speciale = speciali[0].node();
    EXPECT_STREQ(speciale.child_value("CausaleRetrSpec"), "PR");
    EXPECT_STREQ(speciale.child_value("ImpRetrSpec"), "300");
    EXPECT_STREQ(speciale.child("PeriodoRiferimento").child_value("DataInizio"), "2024-01-01");
    EXPECT_STREQ(speciale.child("PeriodoRiferimento").child_value("DataFine"), "2024-03-31");
    EXPECT_FALSE(speciale.child("InquadramentoLav"));
    prova::elementoPassaLoSchemaUniemens(ordinaria, radice_.dati() + "/ordinaria.xml");
    prova::elementoPassaLoSchemaUniemens(speciale, radice_.dati() + "/speciale.xml");
}

// A sports or entertainment worker's type and qualification and his special rows: the
// qualification 7 written in three digits ("007") without a type of relationship (he is an
// employee); two pieces recorded in a studio ("M": band 6 and band 1, conventional bases 1,200.00
// and 800.00, contributions 396.00 and 264.00 at 33%), one SalaIncisione with two Brano; one
// rights payment ("N": 1,500.00, contribution 495.00, for 8 to 21 January) classified by the
// company's entertainment registration, whose INPS classification is then left out (the schema
// takes one of the two); a special pay classified by the INPS position and qualifications alone.
// The whole file passes INPS's schema.
TEST_F(InvioFileRighe, TipoBraniEDirittiDelloSportESpettacolo) {
    datiRetributivi({}, {{"TPSPECODQUAL", "7"}});
    const auto giorno = [](int mese, int g) {
        return std::to_string(core::numeroGiorno(2024, mese, g));
    };
    scrivi("tele_s", 7, "TS", "MC",
           {{"TSBRACOD", "IT0AB2400001"},
            {"TSBRAFASCIA", "6"},
            {"TSBRAIMPCONV", "1200.00"},
            {"TSBRACONTR", "396.00"},
            {"TSBRADATA", giorno(3, 12)}},
           1);
    scrivi("tele_s", 7, "TS", "MC",
           {{"TSBRACOD", "IT0AB2400002"},
            {"TSBRAFASCIA", "1"},
            {"TSBRAIMPCONV", "800.00"},
            {"TSBRACONTR", "264.00"},
            {"TSBRADATA", giorno(3, 12)}},
           2);
    scrivi("tele_s", 7, "TS", "NC",
           {{"TSCODGRU", "123456"},
            {"TSNUMATT", "1"},
            {"TSINQMATR", "1111111111"},
            {"TSINQQUA1", "1"},
            {"TSINQTIPCON", "00"},
            {"TSINQTIPLAV", "ST"},
            {"TSDIRIMP", "1500.00"},
            {"TSDIRCONTR", "495.00"},
            {"TSDIRDATINI", giorno(1, 8)},
            {"TSDIRDATFIN", giorno(1, 21)}},
           3);
    scrivi("tele_s", 7, "TS", "PC",
           {{"TSP_CAUSALE", "TR"},
            {"TSP_IMPORTO", "198.33"},
            {"TS_DATA_INIZIO_P", giorno(3, 1)},
            {"TS_DATA_FINE_P", giorno(3, 31)},
            {"TSINQMATR", "1111111111"},
            {"TSINQQUA1", "1"},
            {"TSINQTIPCON", "00"},
            {"TSINQTIPLAV", "ST"}},
           4);
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    const auto dr = datiRetributiviNelFile(doc);
    const auto particolari = dr.child("DatiParticolari");
    ASSERT_TRUE(particolari) << prova::contenutoFile(fileSalvato_);
    const auto tipo = particolari.child("TipoLavSportSpet");
    ASSERT_TRUE(tipo) << prova::contenutoFile(fileSalvato_);
    EXPECT_STREQ(tipo.child_value("CodiceQualifica"), "007");
    EXPECT_FALSE(tipo.child("TipoRapportoLav"));
    const auto brani = particolari.select_nodes("SalaIncisione/Brano");
    ASSERT_EQ(brani.size(), 2u) << prova::contenutoFile(fileSalvato_);
    EXPECT_EQ(testi(particolari, "SalaIncisione/Brano/CodBrano"),
              (std::vector<std::string>{"IT0AB2400001", "IT0AB2400002"}));
    const auto primo = brani[0].node();
    EXPECT_STREQ(primo.child_value("CodiceFascia"), "6");
    EXPECT_STREQ(primo.child_value("ImponibileConv"), "1200");
    EXPECT_STREQ(primo.child_value("ContributoSalaInc"), "396,00");
    EXPECT_STREQ(primo.child_value("DataBrano"), "2024-03-12");
    const auto diritti = particolari.select_nodes("Diritti/CompensoDiritti");
    ASSERT_EQ(diritti.size(), 1u);
    const auto compenso = diritti[0].node();
    const auto inquadramento = compenso.child("InquadramentoLav");
    EXPECT_STREQ(inquadramento.child("AzSportSpet").child_value("CodiceGruppo"), "123456");
    EXPECT_STREQ(inquadramento.child("AzSportSpet").child_value("NumeroAttivita"), "001");
    EXPECT_FALSE(inquadramento.child("Matricola")) << "one of the two classifications";
    EXPECT_FALSE(inquadramento.child("Qualifica1"));
    EXPECT_FALSE(inquadramento.child("TipoLavoratore"));
    EXPECT_STREQ(compenso.child_value("ImportoDiritti"), "1500");
    EXPECT_STREQ(compenso.child_value("ContributoDiritti"), "495,00");
    EXPECT_STREQ(compenso.child("PeriodoPrestOriginaria").child_value("DataInizio"), "2024-01-08");
    EXPECT_STREQ(compenso.child("PeriodoPrestOriginaria").child_value("DataFine"), "2024-01-21");
    const auto speciale = dr.select_node(
                                "DatiParticolari/FondiSpeciali/SportSpet/DatiMeseSportSpet/"
                                "RetribuzioneSpeciale/InquadramentoLav")
                              .node();
    ASSERT_TRUE(speciale) << prova::contenutoFile(fileSalvato_);
    EXPECT_FALSE(speciale.child("AzSportSpet"));
    EXPECT_STREQ(speciale.child_value("Matricola"), "1111111111");
    EXPECT_STREQ(speciale.child_value("Qualifica1"), "1");
    EXPECT_STREQ(speciale.child_value("TipoContribuzione"), "00");
    EXPECT_STREQ(speciale.child_value("TipoLavoratore"), "ST");
    passaLoSchema();
}

// The excess over the ceiling of the month, as the worker's section keys it (the taxable amounts
// typed, the contributions the totals of their reconciliation details), in whole euro and with
// its contributions in cents. ROSSI, an entertainment worker, 4,200.00 over the daily ceiling
// with 1,386.00 of contribution and 231.00 of solidarity, declares the entertainment excess only,
// though his section holds a sportsman's amount too (the schema takes one). BIANCHI, a
// sportsman, 10,000.00 between the ceilings with 100.00 of solidarity and 5,000.00 over the
// yearly one: the contribution left empty between the ceilings is declared 0, the one over the
// ceiling, empty, is not declared. VERDI's general excess of 3,000.00 stands alone, its empty
// contribution 0, beside his entertainment amounts. NERI has none. ROSSI's two pay variations of
// November and December 2023 (240.00 and 150.00) carry one the entertainment company's group
// code and activity number, the other the INPS position and qualifications: each declares its
// own classification, never both. The whole file passes INPS's schema.
TEST_F(InvioFileRighe, EccedenzaMassimaleSportSpettacoloEVariazioni) {
    lavoratori(1, {{"DC", "1111111111", "BNCLGU80A01H501A", "BIANCHI"},
                   {"DC", "1111111111", "VRDGPP80A01H501U", "VERDI"},
                   {"DC", "1111111111", "NREPLA80A01H501B", "NERI"}});
    datiRetributivi({},
                    {{"TPECCSPEIMP", "4200.00"},
                     {"TPECCSPECON", "1386.00"},
                     {"TPECCSPESOL", "231.00"},
                     {"TPECCSPOIMP1", "800.00"}},
                    "RSSMRA80A01H501U");
    datiRetributivi(
        {}, {{"TPECCSPOIMP1", "10000.00"}, {"TPECCSPOSOL", "100.00"}, {"TPECCSPOIMP2", "5000.00"}},
        "BNCLGU80A01H501A");
    datiRetributivi(
        {}, {{"TPECCMASIMP", "3000.00"}, {"TPECCSPEIMP", "500.00"}, {"TPECCSPECON", "165.00"}},
        "VRDGPP80A01H501U");
    datiRetributivi({}, {}, "NREPLA80A01H501B");
    const auto variazione = [this](int mese, const char* imponibile, Campi inquadramento,
                                   int progressivo) {
        inquadramento.insert(inquadramento.begin(), {{"TRV_ANNO", "2023"},
                                                     {"TRVDAL", std::to_string(mese)},
                                                     {"TRVVRCAUS", "AUMIMP"},
                                                     {"TRVVRIMPO", imponibile}});
        scrivi("tele_rv", 9, "TRV", "AC", inquadramento, progressivo);
    };
    variazione(11, "240.00",
               {{"TRVVRCODGRU", "123456"},
                {"TRVVRNUMATT", "1"},
                {"TRVVRINQMATR", "1111111111"},
                {"TRVVRINQQUA1", "1"},
                {"TRVVRINQTIPCON", "00"},
                {"TRVVRINQTIPLAV", "ST"}},
               1);
    variazione(12, "150.00",
               {{"TRVVRINQMATR", "1111111111"},
                {"TRVVRINQQUA1", "1"},
                {"TRVVRINQTIPCON", "00"},
                {"TRVVRINQTIPLAV", "ST"}},
               2);
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto di = [&doc](const char* cf) {
        return denunciaIndividualeDi(doc, cf).child("DatiRetributivi");
    };
    struct Caso {
        const char* cf;
        const char* xpath;
        std::vector<std::string> attesi;
    };
    const Caso casi[] = {
        {"RSSMRA80A01H501U",
         "DatiParticolari/EccMassSportSpet/EccMassSpet/ImpEccMassSpet",
         {"4200"}},
        {"RSSMRA80A01H501U",
         "DatiParticolari/EccMassSportSpet/EccMassSpet/ContrEccMassSpet",
         {"1386,00"}},
        {"RSSMRA80A01H501U",
         "DatiParticolari/EccMassSportSpet/EccMassSpet/ContrSolidarietaSpet",
         {"231,00"}},
        {"RSSMRA80A01H501U", "DatiParticolari/EccMassSportSpet/EccMassSport", {}},
        {"RSSMRA80A01H501U", "DatiParticolari/EccedenzaMassimale", {}},
        {"BNCLGU80A01H501A", "DatiParticolari/EccMassSportSpet/EccMassSpet", {}},
        {"BNCLGU80A01H501A",
         "DatiParticolari/EccMassSportSpet/EccMassSport/ImpEccMass1Sport",
         {"10000"}},
        {"BNCLGU80A01H501A",
         "DatiParticolari/EccMassSportSpet/EccMassSport/ContrEccMass1Sport",
         {"0"}},
        {"BNCLGU80A01H501A",
         "DatiParticolari/EccMassSportSpet/EccMassSport/ContrSolidarietaSport",
         {"100,00"}},
        {"BNCLGU80A01H501A",
         "DatiParticolari/EccMassSportSpet/EccMassSport/ImpEccMass2Sport",
         {"5000"}},
        {"BNCLGU80A01H501A",
         "DatiParticolari/EccMassSportSpet/EccMassSport/ContrEccMass2Sport",
         {}},
        {"VRDGPP80A01H501U", "DatiParticolari/EccedenzaMassimale/ImponibileEccMass", {"3000"}},
        {"VRDGPP80A01H501U", "DatiParticolari/EccedenzaMassimale/ContributoEccMass", {"0"}},
        {"VRDGPP80A01H501U", "DatiParticolari/EccMassSportSpet", {}},
        {"NREPLA80A01H501B", "DatiParticolari/EccedenzaMassimale", {}},
        {"NREPLA80A01H501B", "DatiParticolari/EccMassSportSpet", {}},
        {"RSSMRA80A01H501U", "VarRetributive/AnnoMeseVarRetr", {"2023-11", "2023-12"}},
        {"RSSMRA80A01H501U", "VarRetributive/ImponibileVarRetr", {"240", "150"}},
        {"RSSMRA80A01H501U",
         "VarRetributive[1]/InquadramentoLav/AzSportSpet/CodiceGruppo",
         {"123456"}},
        {"RSSMRA80A01H501U",
         "VarRetributive[1]/InquadramentoLav/AzSportSpet/NumeroAttivita",
         {"001"}},
        {"RSSMRA80A01H501U", "VarRetributive[1]/InquadramentoLav/Matricola", {}},
        {"RSSMRA80A01H501U", "VarRetributive[1]/InquadramentoLav/Qualifica1", {}},
        {"RSSMRA80A01H501U", "VarRetributive[1]/InquadramentoLav/TipoContribuzione", {}},
        {"RSSMRA80A01H501U", "VarRetributive[1]/InquadramentoLav/TipoLavoratore", {}},
        {"RSSMRA80A01H501U", "VarRetributive[2]/InquadramentoLav/AzSportSpet", {}},
        {"RSSMRA80A01H501U", "VarRetributive[2]/InquadramentoLav/Matricola", {"1111111111"}},
        {"RSSMRA80A01H501U", "VarRetributive[2]/InquadramentoLav/Qualifica1", {"1"}},
        {"RSSMRA80A01H501U", "VarRetributive[2]/InquadramentoLav/TipoContribuzione", {"00"}},
        {"RSSMRA80A01H501U", "VarRetributive[2]/InquadramentoLav/TipoLavoratore", {"ST"}},
    };
    for (const Caso& c : casi) {
        const auto dr = di(c.cf);
        ASSERT_TRUE(dr) << c.cf << "\n" << prova::contenutoFile(fileSalvato_);
        std::vector<std::string> trovati;
        for (const auto& n : dr.select_nodes(c.xpath))
            trovati.emplace_back(n.node().first_child() &&
                                         n.node().first_child().type() == pugi::node_pcdata
                                     ? n.node().child_value()
                                     : "<" + std::string(n.node().name()) + ">");
        EXPECT_EQ(trovati, c.attesi) << c.cf << " " << c.xpath << "\n"
                                     << prova::contenutoFile(fileSalvato_);
    }
    passaLoSchema();
}

// The days of the earlier years' band (120) of a sports or entertainment worker go with his
// month's pay rows: with an ordinary-pay period (1 to 31 March, 26 days, 2,150 euros) SportSpet
// carries them before the month's data.
TEST_F(InvioFileRighe, GiorniFasciaPrecedentiConIDatiDelMese) {
    datiRetributivi({}, {{"TPGGFASCIAPREC", "120"}});
    scrivi("tele_s", 7, "TS", "OC",
           {{"TS_GIORNI_PERIODO", "26"},
            {"TS_DATA_INIZIO", std::to_string(core::numeroGiorno(2024, 3, 1))},
            {"TS_DATA_FINE", std::to_string(core::numeroGiorno(2024, 3, 31))},
            {"TS_IMPORTO", "2150.00"}},
           1);
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    const auto sport =
        datiRetributiviNelFile(doc).select_node("DatiParticolari/FondiSpeciali/SportSpet").node();
    ASSERT_TRUE(sport) << prova::contenutoFile(fileSalvato_);
    EXPECT_STREQ(sport.child_value("GiorniFasciaPrec"), "120");
    EXPECT_TRUE(sport.child("DatiMeseSportSpet").child("RetribuzioneOrdinaria"));
    passaLoSchema();
}

// Without pay rows the month has no data, which INPS's schema wants beside the band's days:
// SportSpet is left out and the file stays valid.
TEST_F(InvioFileRighe, GiorniFasciaPrecedentiSenzaRigheFuoriDalFile) {
    datiRetributivi({}, {{"TPGGFASCIAPREC", "120"}});
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    const auto dr = datiRetributiviNelFile(doc);
    ASSERT_TRUE(dr) << prova::contenutoFile(fileSalvato_);
    EXPECT_FALSE(dr.select_node("DatiParticolari/FondiSpeciali/SportSpet"))
        << prova::contenutoFile(fileSalvato_);
    passaLoSchema();
}

// A worker of another sector has no qualification of the sport and entertainment workers: his
// special-data record written before the qualification had its place reads it zero and empty,
// and the file carries no TipoLavSportSpet, SalaIncisione or Diritti for him.
TEST_F(InvioFileRighe, NessunTipoSportSpettacoloSenzaQualifica) {
    datiRetributivi({});
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    const auto dr = datiRetributiviNelFile(doc);
    ASSERT_TRUE(dr) << prova::contenutoFile(fileSalvato_);
    for (const char* e : {"DatiParticolari/TipoLavSportSpet", "DatiParticolari/SalaIncisione",
                          "DatiParticolari/Diritti"})
        EXPECT_FALSE(dr.select_node(e)) << e << prova::contenutoFile(fileSalvato_);
    passaLoSchema();
}

// A sports or entertainment worker whose only particulars are his ordinary-pay period (1 to 31
// March, 26 days, 2,150 euros) keeps DatiParticolari and its containers down to the period: his
// weeks are declared in the entertainment sections, so his pay data hold none.
TEST_F(InvioFileRighe, SoloRetribuzioneOrdinariaDelloSportESpettacolo) {
    datiRetributivi({{"TRPROSET1", "0"}, {"TRTIPCOP1", ""}});
    scrivi("tele_s", 7, "TS", "OC",
           {{"TS_GIORNI_PERIODO", "26"},
            {"TS_DATA_INIZIO", std::to_string(core::numeroGiorno(2024, 3, 1))},
            {"TS_DATA_FINE", std::to_string(core::numeroGiorno(2024, 3, 31))},
            {"TS_IMPORTO", "2150.00"}},
           1);
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    const auto ordinaria =
        datiRetributiviNelFile(doc)
            .select_node(
                "DatiParticolari/FondiSpeciali/SportSpet/DatiMeseSportSpet/RetribuzioneOrdinaria")
            .node();
    ASSERT_TRUE(ordinaria) << prova::contenutoFile(fileSalvato_);
    EXPECT_STREQ(ordinaria.child_value("NumGiorniLavorati"), "26");
    EXPECT_STREQ(ordinaria.child_value("ImpRetrOrdinaria"), "2150");
    passaLoSchema();
}

// The family allowance leaves the file from July 2020: no element of it, whatever the rows.
TEST_F(InvioFileRighe, AssegniFamiliariFuoriDalFileDaLuglio2020) {
    datiRetributivi({{"TRANFCREASSCOR", "90.00"}});
    scrivi("tele_rv", 9, "TRV", "HC", {{"TRVANFDEBCAU", "M100"}, {"TRVANFDEBIMP", "5.00"}}, 1);
    scrivi("tele_rv", 9, "TRV", "IC", {{"TRVANFCRECAU", "L100"}, {"TRVANFCREIMP", "6.00"}}, 2);
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    const auto dr = datiRetributiviNelFile(doc);
    ASSERT_TRUE(dr);
    EXPECT_FALSE(dr.child("GestioneANF")) << prova::contenutoFile(fileSalvato_);
    passaLoSchema();
}

// Where the worker's TFR goes and the treasury fund's month: the choice, the enrolment, the fund
// chosen, the base and the earlier amounts with the month they run from.
TEST_F(InvioFileRighe, DestinazioneEMeseDelTFR) {
    datiRetributivi({}, {{"TPTFRTIPSCE", "T1"},
                         {"TPSCEDESTFR", std::to_string(core::numeroGiorno(2007, 6, 30))},
                         {"TPTFRISCPREVOBB", "P93"},
                         {"TPTFRISCPREVCOM", "S1"},
                         {"TPTFR_FT", "S"},
                         {"TPTFRDATADE", std::to_string(core::numeroGiorno(2015, 3, 1))},
                         {"TPTFRCODCOV", "1234"},
                         {"TPTFRTIPQUO", "QFIS"},
                         {"TPTFRBASCAL", "1450.25"},
                         {"TPTFRIMPCOR", "105.40"},
                         {"TPTFRIMPPRE", "30.00"},
                         {"TPTFRDECVERS", std::to_string(core::numeroGiorno(2024, 1, 1))},
                         {"TPTFRTIPIMP1", "TFR1"},
                         {"TPTFRIMPPRE3", "12.00"},
                         {"TPTFRDECVERS3", std::to_string(core::numeroGiorno(2024, 2, 1))},
                         {"TPTFRTIPIMP3", "TFR2"},
                         {"TPBASCALPC", "1450.25"},
                         {"TPTFRRIVAL", "3.17"},
                         {"TPTFRIMPLIQ", "2500.00"},
                         {"TPTFRIMPSOS", "22.40"},
                         {"TPTFRFICOR", "8.12"}});
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto tfr = doc.document_element()
                         .select_node("Azienda/PosContributiva/DenunciaIndividuale/GestioneTFR")
                         .node();
    ASSERT_TRUE(tfr) << prova::contenutoFile(fileSalvato_);
    struct Caso {
        const char* xpath;
        std::vector<std::string> attesi;
    };
    const Caso casi[] = {
        {"DestinazioneTFR/TipoScelta", {"T1"}},
        {"DestinazioneTFR/DataScelta", {"2007-06-30"}},
        {"DestinazioneTFR/ProfiloLav/IscrizPrevObbl", {"P93"}},
        {"DestinazioneTFR/SceltaDest/SceltaTFR/FondoTesoreria", {"SI"}},
        {"DestinazioneTFR/SceltaDest/SceltaPrevCompl/DataAdesione", {"2015-03-01"}},
        {"DestinazioneTFR/SceltaDest/SceltaPrevCompl/FormaPrevCompl", {"1234"}},
        // A fixed share without a percentage.
        {"DestinazioneTFR/SceltaDest/SceltaPrevCompl/MisuraPercPrevCompl", {"0"}},
        {"MeseTFR/BaseCalcoloTFR", {"1450,25"}},
        {"MeseTFR/MeseTesoreria/Contribuzione/ImportoCorrente", {"105,40"}},
        {"MeseTFR/MeseTesoreria/Contribuzione/ImportoPregresso", {"30,00", "12,00"}},
        {"MeseTFR/BaseCalcoloPrevCompl", {"1450,25"}},
        {"MeseTFR/MeseTesoreria/Contribuzione/Rivalutazione", {"3,17"}},
        {"MeseTFR/MeseTesoreria/Contribuzione/RestituzioneImpostaSost", {}},
        {"MeseTFR/MeseTesoreria/Prestazione/ImportoLiquidazione", {"2500,00"}},
        {"MeseTFR/MeseTesoreria/Prestazione/ImpostaSostitutiva", {"22,40"}},
        {"MeseTFR/MeseTesoreria/Prestazione/ImportoAnticipazione", {}},
        {"MeseTFR/MeseFONDINPS/ImportoCorrente", {"8,12"}},
        {"MeseTFR/MeseFONDINPS/ImportoPregresso", {}},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(testi(tfr, c.xpath), c.attesi) << c.xpath << "\n"
                                                 << prova::contenutoFile(fileSalvato_);
    const auto pregressi = tfr.select_nodes("MeseTFR/MeseTesoreria/Contribuzione/ImportoPregresso");
    ASSERT_EQ(pregressi.size(), 2u);
    EXPECT_STREQ(pregressi[0].node().attribute("AnnoMeseDal").value(), "2024-01");
    EXPECT_STREQ(pregressi[1].node().attribute("TipoImpPregCMT").value(), "TFR2");
    passaLoSchema();
}

// Incentives, one element per row; the QUIR paid out of the fund, one element per row with the
// month it refers to, inside the month of the TFR.
TEST_F(InvioFileRighe, IncentiviEQuirDelleRighe) {
    datiRetributivi({}, {{"TPTFRTIPSCE", "T1"},
                         {"TPSCEDESTFR", std::to_string(core::numeroGiorno(2007, 6, 30))},
                         {"TPTFRISCPREVOBB", "P93"},
                         {"TPTFRISCPREVCOM", "NO"},
                         {"TPTFR_FT", "N"},
                         {"TPTFRBASCAL", "1000.00"}});
    scrivi("tele_rv", 9, "TRV", "VC",
           {{"TRVINCTIP", "INVA"}, {"TRVINCCODENT", "H00"}, {"TRVINCIMPCOR", "120.00"}}, 1);
    scrivi("tele_rv", 9, "TRV", "VC",
           {{"TRVINCTIP", "SGIO"}, {"TRVINCCODENT", "H00"}, {"TRVINCIMPCOR", "80.00"}}, 2);
    scrivi("tele_s", 7, "TS", "QC",
           {{"TSQUIRFINLIQAN", "2024"}, {"TSQUIRFINLIQME", "2"}, {"TSQUIRFINLIQIMP", "55.00"}}, 1);
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    const auto dr = datiRetributiviNelFile(doc);
    ASSERT_TRUE(dr) << prova::contenutoFile(fileSalvato_);
    EXPECT_EQ(testi(dr, "Incentivo/TipoIncentivo"), (std::vector<std::string>{"INVA", "SGIO"}));
    EXPECT_EQ(testi(dr, "Incentivo/ImportoCorrIncentivo"),
              (std::vector<std::string>{"120,00", "80,00"}));
    const auto quir = doc.document_element().select_node(
        "Azienda/PosContributiva/DenunciaIndividuale/GestioneTFR/MeseTFR/MeseQUIR/QUIRDaFinanziare/"
        "QUIRFinLiquidata");
    ASSERT_TRUE(quir) << prova::contenutoFile(fileSalvato_);
    EXPECT_STREQ(quir.node().child_value("QUIRFinAnnoMese"), "2024-02");
    EXPECT_STREQ(quir.node().child_value("QUIRFinImporto"), "55,00");
    passaLoSchema();
}

// A worker whose month has no TFR data of its own still declares his TFR rows: ROSSI a
// compensatory measure owed (120.00) and one credited (45.50), BIANCHI a QUIR paid out of the
// fund for February (55.00); each gets the TFR block with the month's base written 0, as the
// schema wants the base of every month of the TFR. VERDI has neither data nor rows and gets no
// block. The whole file passes INPS's schema.
TEST_F(InvioFileRighe, RigheDelTfrSenzaDatiDelMese) {
    lavoratori(1, {{"DC", "1111111111", "BNCLGU80A01H501A", "BIANCHI"},
                   {"DC", "1111111111", "VRDGPP80A01H501U", "VERDI"}});
    for (const char* cf : {"RSSMRA80A01H501U", "BNCLGU80A01H501A", "VRDGPP80A01H501U"})
        datiRetributivi({}, {}, cf);
    scrivi("tele_s", 7, "TS", "FC", {{"TSGTMCDEBCAU", "DS03"}, {"TSGTMCDEBIMP", "120.00"}}, 1);
    scrivi("tele_s", 7, "TS", "GC", {{"TSGTMCCRECAU", "DS04"}, {"TSGTMCCREIMP", "45.50"}}, 2);
    scrivi("tele_s", 7, "TS", "QC",
           {{"TSQUIRFINLIQAN", "2024"}, {"TSQUIRFINLIQME", "2"}, {"TSQUIRFINLIQIMP", "55.00"}}, 1,
           "BNCLGU80A01H501A");
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto tfrDi = [&doc](const char* cf) {
        return denunciaIndividualeDi(doc, cf).child("GestioneTFR");
    };
    const auto rossi = tfrDi("RSSMRA80A01H501U");
    ASSERT_TRUE(rossi) << prova::contenutoFile(fileSalvato_);
    EXPECT_FALSE(rossi.child("DestinazioneTFR"));
    EXPECT_EQ(testi(rossi, "MeseTFR/BaseCalcoloTFR"), (std::vector<std::string>{"0"}));
    EXPECT_EQ(testi(rossi, "MeseTFR/MisureCompensative/MisCompADebito/CausaleMCADeb"),
              (std::vector<std::string>{"DS03"}));
    EXPECT_EQ(testi(rossi, "MeseTFR/MisureCompensative/MisCompADebito/ImportoMCADeb"),
              (std::vector<std::string>{"120,00"}));
    EXPECT_EQ(testi(rossi, "MeseTFR/MisureCompensative/MisCompACredito/CausaleMCACred"),
              (std::vector<std::string>{"DS04"}));
    EXPECT_EQ(testi(rossi, "MeseTFR/MisureCompensative/MisCompACredito/ImportoMCACred"),
              (std::vector<std::string>{"45,50"}));
    EXPECT_FALSE(rossi.select_node("MeseTFR/MeseQUIR"));
    const auto bianchi = tfrDi("BNCLGU80A01H501A");
    ASSERT_TRUE(bianchi) << prova::contenutoFile(fileSalvato_);
    EXPECT_EQ(testi(bianchi, "MeseTFR/BaseCalcoloTFR"), (std::vector<std::string>{"0"}));
    EXPECT_EQ(testi(bianchi, "MeseTFR/MeseQUIR/QUIRDaFinanziare/QUIRFinLiquidata/QUIRFinAnnoMese"),
              (std::vector<std::string>{"2024-02"}));
    EXPECT_EQ(testi(bianchi, "MeseTFR/MeseQUIR/QUIRDaFinanziare/QUIRFinLiquidata/QUIRFinImporto"),
              (std::vector<std::string>{"55,00"}));
    EXPECT_FALSE(bianchi.select_node("MeseTFR/MisureCompensative"));
    EXPECT_FALSE(tfrDi("VRDGPP80A01H501U")) << prova::contenutoFile(fileSalvato_);
    passaLoSchema();
}

// The union representation of the position: one contract element per row of the month, with its
// period and members ("0" when the row has none); a row without a period is not written.
TEST_F(InvioFileRighe, RappresentanzaSindacaleDelleRighe) {
    datiRetributivi({});
    rigaAziendale(1, "SN", 1, "1111111111",
                  {{"TDASINANNO", "2024"},
                   {"TDASINMESE", "2"},
                   {"TDASINCONTR", "CCNL01"},
                   {"TDASINFEDER", "SIND01"},
                   {"TDASINNUM", "4"}});
    rigaAziendale(1, "SN", 2, "1111111111",
                  {{"TDASINANNO", "2024"},
                   {"TDASINMESE", "3"},
                   {"TDASINCONTR", "CCNL02"},
                   {"TDASINFEDER", "SIND02"}});
    // A row without its period cannot be declared: it is left out and the log names it.
    rigaAziendale(1, "SN", 3, "1111111111",
                  {{"TDASINCONTR", "CCNL03"}, {"TDASINFEDER", "SIND03"}, {"TDASINNUM", "2"}});
    ASSERT_EQ(esegui(), InvioSalvato);
    EXPECT_NE(prova::contenutoFile(logErrori_)
                  .find("1 contratti della rappresentanza sindacale senza anno e mese"),
              std::string::npos);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto rs = doc.document_element()
                        .select_node(
                            "Azienda/PosContributiva/DenunciaAziendale/"
                            "RappresentanzaSindacale")
                        .node();
    ASSERT_TRUE(rs) << prova::contenutoFile(fileSalvato_);
    EXPECT_EQ(testi(rs, "ContrattoRS/AnnoMeseRS"),
              (std::vector<std::string>{"2024-02", "2024-03"}));
    EXPECT_EQ(testi(rs, "ContrattoRS/CodContrattoRS"),
              (std::vector<std::string>{"CCNL01", "CCNL02"}));
    EXPECT_EQ(testi(rs, "ContrattoRS/NumIscrittiRS"), (std::vector<std::string>{"4", "0"}));
    passaLoSchema();
}

// A worker of the pre-1995 funds in March 2024, in whole euro (half away from zero): the fund
// items the monthly computation posted, pensionable 2,450.40 -> 2450, theoretical 2,600.00 ->
// 2600, thirteenth 204.50 -> 205, additional 310.00 -> 310 and 2 unpaid days; the increment of law
// 336 150.00, the last twelve months from 1 April 2023 to 31 March 2024 with 29,400.00 and
// 3,720.00, travelling staff up to June 2023; an arrears row of March to December 2023 (12,400.00
// and 860.00) and a union row of the funds' year 2023 (2,150.00). BIANCHI, a dock worker, has
// 1,980.40 -> 1980 of pensionable pay, 22 paid and 22 useful days; VERDI, with only 20 paid days
// and no pay, declares the pay the schema asks for as 0. The file passes INPS's schema.
TEST_F(InvioFileRighe, FondiAnte95EPortualiDelMese) {
    lavoratori(1, {{"DC", "1111111111", "BNCLGU80A01H501A", "BIANCHI"},
                   {"DC", "1111111111", "VRDGPP80A01H501U", "VERDI"}});
    const auto giorno = [](int anno, int mese, int g) {
        return std::to_string(core::numeroGiorno(anno, mese, g));
    };
    datiRetributivi({}, {{"TP_IMPORTO_FA95RP", "2450.40"},
                         {"TP_IMPORTO_FA95RT", "2600.00"},
                         {"TP_IMPORTO_FA95TR", "204.50"},
                         {"TP_IMPORTO_FA95RA", "310.00"},
                         {"TP_GIORNI_FA95", "2"},
                         {"TP95INCR_L336", "150.00"},
                         {"TP95ULTDAL", giorno(2023, 4, 1)},
                         {"TP95ULTAL", giorno(2024, 3, 31)},
                         {"TP95ULTRETPEN", "29400.00"},
                         {"TP95ULTRETACC", "3720.00"},
                         {"TP95PERVIAME", "6"},
                         {"TP95PERVIAAN", "2023"}});
    scrivi("tele_s", 7, "TS", "EC",
           {{"TSCSANNO", "2023"},
            {"TSCSMESE", "3"},
            {"TSCSMESEA", "12"},
            {"TSCSRETPEN", "12400.00"},
            {"TSCSRETACC", "860.00"}},
           1);
    scrivi("tele_s", 7, "TS", "BC", {{"TSCSANNO", "2023"}, {"TSCSRETPEN", "2150.00"}}, 1);
    datiRetributivi({}, {{"TPPORRETPEN", "1980.40"}, {"TPPORGGRET", "22"}, {"TPPORGGUTI", "22"}},
                    "BNCLGU80A01H501A");
    datiRetributivi({}, {{"TPPORGGRET", "20"}}, "VRDGPP80A01H501U");
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto rossi = datiRetributiviDi(doc, "RSSMRA80A01H501U");
    ASSERT_TRUE(rossi) << prova::contenutoFile(fileSalvato_);
    const auto f = rossi.select_node("DatiParticolari/FondiSpeciali/FondiAnte95").node();
    ASSERT_TRUE(f) << prova::contenutoFile(fileSalvato_);
    EXPECT_STREQ(f.child_value("RetribuzionePensionabile"), "2450");
    EXPECT_STREQ(f.child_value("RetribTeoricaExL223"), "2600");
    EXPECT_STREQ(f.child_value("Tredicesima"), "205");
    EXPECT_STREQ(f.child_value("RetribAccessoriaET"), "310");
    EXPECT_STREQ(f.child_value("GiorniNonRetribuiti"), "2");
    const auto pens = f.child("DatiPartPens");
    EXPECT_STREQ(pens.child_value("IncrementoArt2L336"), "150");
    const auto u12 = pens.select_node("PensET/Ultimi12Mesi").node();
    EXPECT_STREQ(u12.child_value("DalU12"), "2023-04-01");
    EXPECT_STREQ(u12.child_value("AlU12"), "2024-03-31");
    EXPECT_STREQ(u12.child_value("RetribuzionePensionabileU12"), "29400");
    EXPECT_STREQ(u12.child_value("RetribAccessoriaU12"), "3720");
    EXPECT_STREQ(pens.select_node("PensET/PersViaggFinoAl").node().child_value(), "2023-06");
    const auto arr = f.child("Arretrati");
    EXPECT_STREQ(arr.attribute("Anno").as_string(), "2023");
    EXPECT_STREQ(arr.child_value("Dal"), "3");
    EXPECT_STREQ(arr.child_value("Al"), "12");
    EXPECT_STREQ(arr.child_value("RetribuzionePensionabile"), "12400");
    EXPECT_STREQ(arr.child_value("RetribAccessoriaET"), "860");
    const auto sind = f.child("ContribSindAnnoFondi");
    EXPECT_STREQ(sind.attribute("Anno").as_string(), "2023");
    EXPECT_STREQ(sind.child_value("RetribuzionePensionabile"), "2150");
    EXPECT_FALSE(rossi.select_node("DatiParticolari/FondiSpeciali/Portuali").node());
    struct Portuale {
        const char* cf;
        const char* pensionabile;
        const char* utili;
    };
    for (const Portuale& c :
         {Portuale{"BNCLGU80A01H501A", "1980", "22"}, Portuale{"VRDGPP80A01H501U", "0", ""}}) {
        SCOPED_TRACE(c.cf);
        const auto dr = datiRetributiviDi(doc, c.cf);
        const auto p = dr.select_node("DatiParticolari/FondiSpeciali/Portuali").node();
        ASSERT_TRUE(p) << prova::contenutoFile(fileSalvato_);
        EXPECT_STREQ(p.child_value("RetribuzionePensionabile"), c.pensionabile);
        EXPECT_STREQ(p.child_value("GiorniUtili"), c.utili);
        EXPECT_FALSE(dr.select_node("DatiParticolari/FondiSpeciali/FondiAnte95").node());
    }
    passaLoSchema();
}

// The month before declared with March 2024: ROSSI's February carries the pre-1995 funds'
// pensionable pay the computation posted, 2,380.50 -> 2381, and 1 unpaid day, and a dock worker's
// 1,900.00 with 20 paid days; both under the previous month's special data. The file passes
// INPS's schema.
TEST_F(InvioFileRighe, FondiAnte95EPortualiDelMesePrecedente) {
    datiRetributivi({});
    scrivi("tele_r", 5, "TR", "RP",
           {{"TRUNIQUASEL", "1"}, {"TRMP_ANNO", "2024"}, {"TRMP_MESE", "2"}});
    scrivi("tele_p", 6, "TP", "PP",
           {{"TP_IMPORTO_FA95RP", "2380.50"},
            {"TP_GIORNI_FA95", "1"},
            {"TPPORRETPEN", "1900.00"},
            {"TPPORGGRET", "20"}});
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto fondi = doc.document_element()
                           .select_node(
                               ".//MesePrecedente//DatiParticolariMesePrecedente/"
                               "FondiSpeciali")
                           .node();
    ASSERT_TRUE(fondi) << prova::contenutoFile(fileSalvato_);
    EXPECT_STREQ(fondi.child("FondiAnte95").child_value("RetribuzionePensionabile"), "2381");
    EXPECT_STREQ(fondi.child("FondiAnte95").child_value("GiorniNonRetribuiti"), "1");
    EXPECT_STREQ(fondi.child("Portuali").child_value("RetribuzionePensionabile"), "1900");
    EXPECT_STREQ(fondi.child("Portuali").child_value("GiorniRetribuiti"), "20");
    passaLoSchema();
}

// The union officials' contributions of March 2024, one element a year: ROSSI's leave of 2023
// from 1 January to 30 June, 15,000.00 of further pay and 4,950.00 of contribution (15,000.00 x
// 33% of the pension fund), written with its decimal comma and the period as month and day. His
// notice period of 2024 declares 3,000.00 of taxable pay, 1,250.60 -> 1251 over the ceiling and 20
// useful days (no useful weeks). The file passes INPS's schema.
TEST_F(InvioFileRighe, ContribuzioneSindacalistiEPreavvisoOltreIlMassimale) {
    const auto giorno = [](int anno, int mese, int g) {
        return std::to_string(core::numeroGiorno(anno, mese, g));
    };
    datiRetributivi({}, {{"TPPREANNO1", "2024"},
                         {"TPPREIMPONIB", "3000.00"},
                         {"TPPREMASS11", "1250.60"},
                         {"TPPREDAL", giorno(2024, 3, 1)},
                         {"TPPREAL", giorno(2024, 3, 31)},
                         {"TPPRENGG1", "31"},
                         {"TPPREGGUTI1", "20"}});
    scrivi("tele_s", 7, "TS", "AC",
           {{"TSCSANNO", "2023"},
            {"TSCSDAL", giorno(2023, 1, 1)},
            {"TSCSAL", giorno(2023, 6, 30)},
            {"TSCSIMPONIB", "15000.00"},
            {"TSCSCONTR", "4950.00"}},
           1);
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto dr = datiRetributiviDi(doc, "RSSMRA80A01H501U");
    const auto c = dr.select_node("DatiParticolari/ContribSindacalisti/ContribSindAnno").node();
    ASSERT_TRUE(c) << prova::contenutoFile(fileSalvato_);
    EXPECT_STREQ(c.attribute("Anno").as_string(), "2023");
    EXPECT_STREQ(c.child_value("Imponibile"), "15000");
    EXPECT_STREQ(c.child_value("ContributoSind"), "4950,00");
    EXPECT_STREQ(c.child_value("Dal"), "--01-01");
    EXPECT_STREQ(c.child_value("Al"), "--06-30");
    const auto p = dr.select_node("DatiParticolari/Preavviso").node();
    ASSERT_TRUE(p) << prova::contenutoFile(fileSalvato_);
    EXPECT_STREQ(p.child_value("Imponibile"), "3000");
    EXPECT_STREQ(p.child_value("ImpPreaEccMass"), "1251");
    EXPECT_FALSE(p.child("ImpPreaEccMass2"));
    EXPECT_STREQ(p.child_value("GiorniUtili"), "20");
    EXPECT_FALSE(p.child("SettimaneUtili"));
    passaLoSchema();
}

// A home worker's March 2024: the commission began on 12 February 2024, 18 paid days, two weeks
// of the month fully paid. The file carries the start of the commission as the schema's date
// and the paid days, and passes INPS's schema.
TEST_F(InvioFileRighe, LavoroADomicilioConLInizioDellaCommessa) {
    datiRetributivi({});
    scrivi("tele_r", 5, "TR", "DC",
           {{"TRDINICOM", std::to_string(core::numeroGiorno(2024, 2, 12))}, {"TRDGGRETR", "18"}});
    for (const auto& [progressivo, settimana] : {std::pair{1, "10"}, std::pair{2, "11"}})
        scrivi("tele_r", 5, "TR", "EC", {{"TRPROSET1", settimana}, {"TRTIPCOP1", "X"}},
               progressivo);
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto l = datiRetributiviDi(doc, "RSSMRA80A01H501U")
                       .select_node("DatiParticolari/LavDomicilio")
                       .node();
    ASSERT_TRUE(l) << prova::contenutoFile(fileSalvato_);
    EXPECT_STREQ(l.child_value("InizioCommessa"), "2024-02-12");
    EXPECT_STREQ(l.child_value("GiorniRetribuiti"), "18");
    EXPECT_EQ(testi(l, "Settimana/IdSettimana"), (std::vector<std::string>{"10", "11"}));
    passaLoSchema();
}

// With the automatic check asked for, INPS's validator runs on exactly the file the run saved (the
// file it produces lands beside it); without it, never.
TEST_F(InvioFileRighe, ControlloAutomaticoDelFileSalvato) {
    datiRetributivi({});
    const std::string configurazione = radice_.home() + "/config";
    const std::string scenario = radice_.cartella() + "/scenario.txt";
    const std::string registro = radice_.cartella() + "/registro.txt";
    ::setenv("XDG_CONFIG_HOME", configurazione.c_str(), 1);
    ::setenv("KAL_SCENARIO_VALIDATORE", scenario.c_str(), 1);
    std::ofstream(scenario) << "uniem=S\nregistro=" << registro << "\n";
    os::SalvaImpostazioneUtente("Kal", SEZIONE_VALIDATORE, "PathExe", KAL_VALIDATORE_FINTO);
    ASSERT_EQ(esegui(), InvioSalvato);
    EXPECT_FALSE(std::filesystem::exists(registro));
    opzioni_->Campo("TMPQUADM")->ImpostaValore("S");
    {
        PresentatoreValidazioneNonPresidiata nonPresidiato;
        impostaPresentatoreValidazione(&nonPresidiato);
        testing::PromptScriptato prompt;
        prompt.atteso(base::GenereMessaggio::Avviso, "Elaborazione terminata con successo");
        ASSERT_EQ(esegui(), InvioSalvato);
        impostaPresentatoreValidazione(nullptr);
    }
    ::unsetenv("KAL_SCENARIO_VALIDATORE");
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_TRUE(std::filesystem::exists(registro));
    EXPECT_TRUE(
        std::filesystem::exists(std::filesystem::path(fileSalvato_).replace_extension(".UniEM")));
    const auto righe = righeReport();
    EXPECT_TRUE(std::none_of(righe.begin(), righe.end(), [](const std::string& r) {
        return r.starts_with("Controllo automatico del file non eseguito");
    }));
}

// A choice kind "IQ" leaves out both choices; a percentage of 100 leaves out the treasury fund's
// choice and is written in hundredths.
struct SceltaTFR {
    const char* tipoScelta;
    const char* misura;
    bool sceltaTFR;
    bool sceltaPrevCompl;
    const char* misuraNelFile;
};

class InvioFileSceltaTFR : public InvioFileRighe,
                           public ::testing::WithParamInterface<SceltaTFR> {};

TEST_P(InvioFileSceltaTFR, ScelteSecondoTipoEMisura) {
    const SceltaTFR& c = GetParam();
    // The choices, not the whole file: with "IQ" the file's DestinazioneTFR keeps neither the
    // choices nor the worker's profile, which INPS's schema refuses (the record of the worker's
    // month data has no field for his choice of the pay-packet TFR that would keep the element),
    // and the run would refuse the file.
    if (std::string_view(c.tipoScelta) == "IQ") schemaDiProva();
    datiRetributivi({}, {{"TPTFRTIPSCE", c.tipoScelta},
                         {"TPSCEDESTFR", std::to_string(core::numeroGiorno(2007, 6, 30))},
                         {"TPTFRISCPREVOBB", "P93"},
                         {"TPTFRISCPREVCOM", "S1"},
                         {"TPTFR_FT", "N"},
                         {"TPTFRDATADE", std::to_string(core::numeroGiorno(2015, 3, 1))},
                         {"TPTFRCODCOV", "1234"},
                         {"TPTFRTIPQUO", "QTFR"},
                         {"TPTFRMISPER", c.misura},
                         {"TPTFRBASCAL", "1000.00"}});
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto dest = doc.document_element()
                          .select_node(
                              "Azienda/PosContributiva/DenunciaIndividuale/GestioneTFR/"
                              "DestinazioneTFR/SceltaDest")
                          .node();
    EXPECT_EQ(static_cast<bool>(dest.child("SceltaTFR")), c.sceltaTFR)
        << prova::contenutoFile(fileSalvato_);
    EXPECT_EQ(static_cast<bool>(dest.child("SceltaPrevCompl")), c.sceltaPrevCompl);
    EXPECT_STREQ(dest.child("SceltaPrevCompl").child_value("MisuraPercPrevCompl"), c.misuraNelFile);
}

INSTANTIATE_TEST_SUITE_P(Casi, InvioFileSceltaTFR,
                         ::testing::Values(SceltaTFR{"IQ", "50.00", false, false, ""},
                                           SceltaTFR{"T1", "100.00", false, true, "10000"},
                                           SceltaTFR{"T1", "50.00", true, true, "5000"}),
                         [](const ::testing::TestParamInfo<SceltaTFR>& info) {
                             return std::string(info.param.tipoScelta) + "_" +
                                    std::string(info.param.misuraNelFile[0] != '\0'
                                                    ? info.param.misuraNelFile
                                                    : "senza");
                         });

}  // namespace
}  // namespace kal::desk

namespace kal::desk {
namespace {

// The element families with archives of their own, written with the shipped map: each family's
// rows of the worker's month below his element, with their values in INPS's forms; each element
// family passes INPS's schema as a document of its own.
class InvioFileFamiglie : public InvioFile {
  protected:
    void SetUp() override {
        InvioFile::SetUp();
        mappaDelProdotto();
        mittente();
        ditte({1});
        for (const char* nome : {"exdmag", "dmag_evf", "exenpdet", "tele_rv"})
            ASSERT_GT(base::MCopy((std::string("/usr/lav/idx/") + nome + ".*").c_str(),
                                  "/usr/lav/0001"),
                      0)
                << nome;
    }

    using Campi = std::vector<std::pair<std::string, std::string>>;

    void riga(const char* archivio, int layout, const Campi& campi) {
        toolbox::AISArchivio arc;
        ASSERT_TRUE(arc.OpenTable(fmt::format("/usr/lav/0001/{}", archivio), 3, 2));
        auto r = pds_.RecordVuoto(layout);
        r->ImpostaNumeroArchivio(arc.NumeroArchivio());
        for (const auto& [campo, valore] : campi) {
            ASSERT_NE(r->Campo(campo), nullptr) << campo;
            ASSERT_TRUE(r->Campo(campo)->ImpostaValore(valore)) << campo << " " << valore;
        }
        ASSERT_EQ(r->Save(1), 0);
    }

    static std::string giorno(int anno, int mese, int g) {
        return std::to_string(core::numeroGiorno(anno, mese, g));
    }

    // The element as a document of its own checked against INPS's schema (the element is one of
    // the schema's own elements).
    void frammentoPassaLoSchema(pugi::xml_node nodo) {
        prova::elementoPassaLoSchemaUniemens(nodo, radice_.dati() + "/frammento.xml");
    }

    // Company 1's public employee BIANCHI, of its entity and its seat in Rome, with the
    // company's depreciation archive.
    void dipendentePubblico() {
        ASSERT_GT(base::MCopy("/usr/lav/idx/tele_f1.*", "/usr/lav/0001"), 0);
        posizione(1, "");
        nomeLavoratori_ = "MARIO";
        lavoratori(1, {{"IC", "", "BNCGNN80A01H501T", "BIANCHI"}});
        entePubblico(1, "BNCGNN80A01H501T", "80012345678", "80087654321", "SEDE DI ROMA");
    }

    // A period record of his first pay record of March 2024 ("IC" of the month, "IP" earlier),
    // with its data.
    void periodoPubblico(const char* tipo, const Campi& dati) {
        Campi campi = {{"TRTR_PER", tipo}, {"TRANNO", "2024"},
                       {"TRMESE", "3"},    {"TRCFDIP", "BNCGNN80A01H501T"},
                       {"TRNUMELE", "1"},  {"TRDATRET", "1"}};
        campi.insert(campi.end(), dati.begin(), dati.end());
        riga("tele_r", 20, campi);
    }

    // The municipal clerk's March 2024 period at 2,100.00 with the local authorities' pension fund
    // (code 2): 2,100.00 x 32.65 % = 685.65; then the data given.
    void periodoComunale(const char* tipo, const Campi& dati) {
        Campi campi = {{"DM2_E0CASSAPENS", "2"},
                       {"DM2_E0IMPPENS", "2100"},
                       {"DM2_E0CONTRPENS", "685.65"}};
        campi.insert(campi.end(), dati.begin(), dati.end());
        periodoPubblico(tipo, campi);
    }

    // The text of each path below the element.
    struct Atteso {
        const char* percorso;
        const char* valore;
    };
    static void valoriAttesi(pugi::xml_node nodo, std::initializer_list<Atteso> attesi) {
        for (const Atteso& a : attesi)
            EXPECT_STREQ(nodo.select_node(a.percorso).node().child_value(), a.valore) << a.percorso;
    }
};

// A fixed-term field worker with two pay rows of March 2024: the first with a figurative event
// and assisted part-time, the second (another pay row of his) with none; a period of the second
// row belongs to it only; a row of another element is not his.
TEST_F(InvioFileFamiglie, RetribuzioniAgricoleConIPeriodiDiEventoFigurativo) {
    posizione(1, "1111111111");
    posizioneAgricola(1, "1111111111", "12345678", {{"AGRMRA80A01H501X", "12345678"}});
    {
        toolbox::AISArchivio arc;
        ASSERT_TRUE(arc.OpenTable("/usr/lav/0001/mtele", 3, 2));
        auto r = pds_.RecordVuoto(26);
        r->ImpostaNumeroArchivio(arc.NumeroArchivio());
        chiaveMtele(*r, "MC", "1111111111", "AGRMRA80A01H501X");
        ASSERT_EQ(r->Refresh(true), 0);
        r->Campo("MTCOGN")->ImpostaValore("AGRESTI");
        r->Campo("MTNOME")->ImpostaValore("MARIO");
        ASSERT_EQ(r->Save(3), 0);
    }
    const Campi chiave = {{"EXD_ANNO", "2024"},
                          {"EXD_MESE", "3"},
                          {"EXD_POSIZIONE", "1111111111"},
                          {"EXD_LAVORATORE", "AGRMRA80A01H501X"},
                          {"EXD_PROGRESSIVO", "1"}};
    const auto conChiave = [&](Campi campi) {
        campi.insert(campi.begin(), chiave.begin(), chiave.end());
        return campi;
    };
    riga("exdmag", 27,
         conChiave({{"EXD_PROGRESSIVO_2", "1"},
                    {"DMAGR_ZONAT", "5"},
                    {"DMAGR_TIPCONTRC", "OTD"},
                    {"DMAGR_CATE", "01"},
                    {"DMAGR_AREA", "1"},
                    {"DMAGR_LIV", "A"},
                    {"EXD_LETTERA", "O"},
                    {"DMAGR_RETRIB", "812.40"},
                    {"DMAGR_ISTAT", "058091"},
                    {"DMAGR_DASS", giorno(2024, 3, 4)},
                    {"DMAGR_GIORNI", "12"},
                    {"DMAGR_PARTTIME", "P"},
                    {"DMAGR_ORE_INTERE", "4"},
                    {"DMAGR_ORE_DECIMALI", "0.5"},
                    {"DMAGR_PERPT12", "50"},
                    {"DMAGR_PERDAL12", giorno(2024, 3, 11)},
                    {"DMAGR_PERAL12", giorno(2024, 3, 15)},
                    {"DMAGR_GGPERS12", "5"},
                    {"DMAGR_REPEGI12", "33.82"},
                    {"DMAGR_RETEGI12", "67.70"},
                    {"DMAGR_NMC", "12"},
                    {"DMAGR_DIMISS", "N"}}));
    riga("exdmag", 27,
         conChiave({{"EXD_PROGRESSIVO_2", "2"},
                    {"DMAGR_ZONAT", "05"},
                    {"DMAGR_TIPCONTRC", "OTD"},
                    {"DMAGR_CATE", "01"},
                    {"DMAGR_AREA", "1"},
                    {"DMAGR_LIV", "A"},
                    {"EXD_LETTERA", "F"},
                    {"DMAGR_RETRIB", "135.40"},
                    {"DMAGR_ISTAT", "058091"},
                    {"DMAGR_DASS", giorno(2024, 3, 4)},
                    {"DMAGR_GIORNI", "2"},
                    {"DMAGR_CODAGIO", "B1"},
                    {"DMAGR_INCASSGIO", "S"}}));
    // A row of the worker's second element of the month.
    riga("exdmag", 27,
         {{"EXD_ANNO", "2024"},
          {"EXD_MESE", "3"},
          {"EXD_POSIZIONE", "1111111111"},
          {"EXD_LAVORATORE", "AGRMRA80A01H501X"},
          {"EXD_PROGRESSIVO", "2"},
          {"EXD_PROGRESSIVO_2", "1"},
          {"DMAGR_TIPCONTRC", "OTI"}});
    const auto evento = [&](int rigaPaga, int progressivo, int dal, int al, const char* ore) {
        riga("dmag_evf", 33,
             {{"EVF_ANNO", "2024"},
              {"EVF_MESE", "3"},
              {"EVF_POSIZIONE", "1111111111"},
              {"EVF_LAVORATORE", "AGRMRA80A01H501X"},
              {"EVF_PROGRESSIVO", "1"},
              {"EVF_PROGRESSIVO_2", std::to_string(rigaPaga)},
              {"EVF_PROGRESSIVO_3", std::to_string(progressivo)},
              {"EVF_DAT_DAL", giorno(2024, 3, dal)},
              {"EVF_DAT_AL", giorno(2024, 3, al)},
              {"EVF_EVE_GG", std::to_string(al - dal + 1)},
              {"EVF_EVE_HH", ore},
              {"EVF_IMPORTO", "120.49"},
              {"EVF_RETRPERSGG", "40.00"}});
    };
    evento(1, 1, 18, 20, "19.5");
    evento(2, 1, 25, 26, "13");
    // A principal declaration of the agricultural part.
    opzioni_->Campo("TMPCOMO1")->ImpostaValore("P");
    ASSERT_EQ(esegui(), InvioSalvato);

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto posAgri = doc.document_element().child("Azienda").child("PosAgri");
    EXPECT_STREQ(posAgri.attribute("TipoDichiarazione").value(), "P");
    const auto righe =
        doc.document_element().select_nodes("Azienda/PosAgri/DenunciaAgriIndividuale/"
                                            "DatiAgriRetribuzione");
    ASSERT_EQ(righe.size(), 2u) << prova::contenutoFile(fileSalvato_);
    const auto prima = righe[0].node();
    EXPECT_STREQ(prima.child_value("ZonaTariffaria"), "05");
    EXPECT_STREQ(prima.child("TipoContratto").child_value("CodiceContratto"), "OTD");
    EXPECT_STREQ(prima.child("TipoRetribuzione").child_value("CodiceRetribuzione"), "O");
    EXPECT_STREQ(prima.child_value("NumeroGiornate"), "12");
    EXPECT_STREQ(prima.child_value("DataAssunzione"), "2024-03-04");
    EXPECT_FALSE(prima.child("DataCessazione"));
    const auto partTime = prima.child("PartTimeGOR");
    EXPECT_STREQ(partTime.child_value("CodicePartTimeGOR"), "P");
    EXPECT_STREQ(partTime.child_value("OrePartTimeGOR"), "450");
    EXPECT_STREQ(partTime.child("PTA").child_value("PercPTA"), "5000");
    EXPECT_STREQ(partTime.child("PTA").child("PeriodoPTA").child_value("GiornoFinePTA"), "15");
    EXPECT_STREQ(partTime.child("PTA").child_value("RetribPersaGiornPTA"), "34");
    // A fixed-term worker: his daily theoretical pay, no monthly figures.
    EXPECT_STREQ(prima.child_value("RetribTeoricaGiorn"), "68");
    EXPECT_STREQ(prima.child_value("RetribTeoricaMese"), "0");
    EXPECT_FALSE(prima.child("NumMensContr"));
    EXPECT_STREQ(prima.child_value("Retribuzione"), "812");
    EXPECT_FALSE(prima.child("AgevolazioneAgr"));
    EXPECT_STREQ(prima.child_value("FlagDimissioni"), "N");
    const auto periodi = prima.select_nodes("PeriodoEventoFig");
    ASSERT_EQ(periodi.size(), 1u);
    const auto periodo = periodi[0].node();
    EXPECT_STREQ(periodo.child_value("GiornoInizioEv"), "18");
    EXPECT_STREQ(periodo.child_value("GiornoFineEv"), "20");
    EXPECT_STREQ(periodo.child_value("NumGiornateEv"), "3");
    EXPECT_STREQ(periodo.child_value("ImportoCongEv"), "120");
    EXPECT_STREQ(periodo.child_value("NumOreEv"), "1950");
    // From April 2019 the lost daily pay is no longer declared.
    EXPECT_STREQ(periodo.child_value("RetribPersaGiorn"), "0");
    EXPECT_FALSE(periodo.child("GestioneCISOA"));
    const auto seconda = righe[1].node();
    EXPECT_STREQ(seconda.child("TipoRetribuzione").child_value("CodiceRetribuzione"), "F");
    EXPECT_FALSE(seconda.child("PartTimeGOR"));
    EXPECT_STREQ(seconda.child("AgevolazioneAgr").child_value("CodAGIO"), "B1");
    EXPECT_STREQ(seconda.child("AgevolazioneAgr").child_value("DichGiovAgr"), "S");
    ASSERT_EQ(seconda.select_nodes("PeriodoEventoFig").size(), 1u);
    EXPECT_STREQ(seconda.child("PeriodoEventoFig").child_value("GiornoInizioEv"), "25");
    for (const auto& r : righe) frammentoPassaLoSchema(r.node());
    passaLoSchema();
}

// An open-ended tractor driver (OTI) of a farm, March 2024, with the company's declarations made
// in its agricultural section: the whole file, with the position's company declaration, is valid
// against INPS's schema. His row: 22 days, pay 1,850.40, monthly theoretical pay 1,850.40
// (RetribTeoricaMese 1850, whole euros; RetribTeoricaGiorn 0 for an OTI), 14 contractual monthly
// pays (14000), 2.5 % of the pay to the supplementary pension (250), the de minimis declaration
// made, the mobility one too but no longer declared from April 2019; neither realignment nor
// emersion given (both "N"). The company declared contribution benefits and more than 50
// employees (not declared from April 2019), nothing else ("N"). His severance-pay provisions,
// 412.35 of the year and 2,841.90 in all, are declared in whole euros: 412 and 2842.
TEST_F(InvioFileFamiglie, PosizioneAgricolaNelFileValido) {
    posizione(1, "1111111111");
    posizioneAgricola(1, "1111111111", "12345678", {{"AGRMRA80A01H501X", "12345678"}}, "2");
    {
        toolbox::AISArchivio arc;
        ASSERT_TRUE(arc.OpenTable("/usr/lav/base/atele", 3, 2));
        auto r = pds_.RecordVuoto(3);
        r->ImpostaNumeroArchivio(arc.NumeroArchivio());
        chiaveAtele(*r, 1, "1111111111");
        ASSERT_EQ(r->Refresh(true), 0);
        r->Campo("AT_DICHBEN")->ImpostaValore("S");
        r->Campo("AT_PIU50DIP")->ImpostaValore("S");
        ASSERT_EQ(r->Save(3), 0);
    }
    {
        toolbox::AISArchivio arc;
        ASSERT_TRUE(arc.OpenTable("/usr/lav/0001/mtele", 3, 2));
        auto r = pds_.RecordVuoto(26);
        r->ImpostaNumeroArchivio(arc.NumeroArchivio());
        chiaveMtele(*r, "MC", "1111111111", "AGRMRA80A01H501X");
        ASSERT_EQ(r->Refresh(true), 0);
        r->Campo("MTCOGN")->ImpostaValore("AGRESTI");
        r->Campo("MTNOME")->ImpostaValore("MARIO");
        ASSERT_TRUE(r->Campo("DMAGD_ACULT")->ImpostaValore("412.35"));
        ASSERT_TRUE(r->Campo("DMAGD_ACTOT")->ImpostaValore("2841.90"));
        ASSERT_EQ(r->Save(3), 0);
    }
    riga("exdmag", 27,
         {{"EXD_ANNO", "2024"},
          {"EXD_MESE", "3"},
          {"EXD_POSIZIONE", "1111111111"},
          {"EXD_LAVORATORE", "AGRMRA80A01H501X"},
          {"EXD_PROGRESSIVO", "1"},
          {"EXD_PROGRESSIVO_2", "1"},
          {"DMAGR_ZONAT", "03"},
          {"DMAGR_TIPCONTRC", "C01"},
          {"DMAGR_CATE", "01"},
          {"DMAGR_AREA", "1"},
          {"DMAGR_LIV", "A"},
          {"EXD_LETTERA", "O"},
          {"DMAGR_RETRIB", "1850.40"},
          {"DMAGR_ISTAT", "058091"},
          {"DMAGR_DASS", giorno(2019, 2, 1)},
          {"DMAGR_GIORNI", "22"},
          {"DMAGR_RETEGI12", "1850.40"},
          {"DMAGR_NMC", "14"},
          {"DMAGR_PERCRM", "2.5"},
          {"DMAGR_DEMINIMIS", "S"},
          {"DMAGR_MOBILITA", "S"},
          {"DMAGR_APP2E3LIV", "N"},
          {"DMAGR_DIMISS", "N"}});
    opzioni_->Campo("TMPCOMO1")->ImpostaValore("P");
    ASSERT_EQ(esegui(), InvioSalvato) << prova::contenutoFile(logErrori_);
    passaLoSchema();

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto posAgri = doc.document_element().child("Azienda").child("PosAgri");
    const auto individuale = posAgri.child("DenunciaAgriIndividuale");
    valoriAttesi(individuale,
                 {{"AccantonamentoParziale", "412"}, {"AccantonamentoTotale", "2842"}});
    const auto dati = individuale.child("DatiAgriRetribuzione");
    ASSERT_TRUE(dati) << prova::contenutoFile(fileSalvato_);
    valoriAttesi(dati, {{"TipoContratto/CodiceContratto", "C01"},
                        {"TipoContratto/DichDeMinimis", "S"},
                        {"TipoContratto/DichApprLiv23", "N"},
                        {"RetribTeoricaGiorn", "0"},
                        {"RetribTeoricaMese", "1850"},
                        {"NumMensContr", "14000"},
                        {"Retribuzione", "1850"},
                        {"PercRetribTFRPrevCompl", "250"},
                        {"FlagRiallineamento", "N"},
                        {"FlagEmersioneLav", "N"},
                        {"FlagDimissioni", "N"}});
    EXPECT_FALSE(dati.child("TipoContratto").child("DichMobilita"));
    const auto aziendale = posAgri.child("DenunciaAgriAziendale");
    valoriAttesi(aziendale, {{"QuadraturaNumLav", "1"},
                             {"FlagAutRisPreInt", "N"},
                             {"DichBeneficiContributivi", "S"},
                             {"DichTrattQuotaLav", "N"}});
    EXPECT_FALSE(aziendale.child("RetribuzioniSubLex166"));
    EXPECT_FALSE(aziendale.child("PiuDi50Dipendenti"));
}

// An archive of agricultural periods that cannot be read: the pay rows are still written, the
// log names the archive, the worker is not marked as sent and the box is shown once.
TEST_F(InvioFileFamiglie, PeriodiAgricoliIlleggibiliSegnalati) {
    // The readers of the agricultural rows, not the whole file: the rows hold only their
    // contract code, which INPS's schema refuses, and the run would refuse the file.
    schemaDiProva();
    posizione(1, "1111111111");
    posizioneAgricola(1, "1111111111", "12345678", {{"AGRMRA80A01H501X", "12345678"}});
    for (int progressivo : {1, 2})
        riga("exdmag", 27,
             {{"EXD_ANNO", "2024"},
              {"EXD_MESE", "3"},
              {"EXD_POSIZIONE", "1111111111"},
              {"EXD_LAVORATORE", "AGRMRA80A01H501X"},
              {"EXD_PROGRESSIVO", "1"},
              {"EXD_PROGRESSIVO_2", std::to_string(progressivo)},
              {"DMAGR_TIPCONTRC", "OTD"}});
    for (const char* est : {".dat", ".idx"})
        std::filesystem::remove(radice_.cartellaDati("/usr/lav/0001") + "/dmag_evf" + est);
    struct Registra : base::ServizioMessaggi {
        std::vector<std::string> testi;
        int mostra(const base::Messaggio& m) override {
            testi.push_back(m.titolo + ": " + m.testo);
            return 0;
        }
    } messaggi;
    base::impostaServizioMessaggi(&messaggi);
    const int esito = esegui();
    base::impostaServizioMessaggi(nullptr);
    ASSERT_EQ(esito, InvioSalvato);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    EXPECT_EQ(doc.document_element()
                  .select_nodes("Azienda/PosAgri/DenunciaAgriIndividuale/DatiAgriRetribuzione")
                  .size(),
              2u);
    EXPECT_NE(prova::contenutoFile(logErrori_).find("apertura archivio 'dmag_evf'"),
              std::string::npos);
    EXPECT_EQ(inviato(1, 26, "MC", "1111111111", "AGRMRA80A01H501X", "DMAGD_INVIATO"), "");
    EXPECT_EQ(messaggi.testi,
              (std::vector<std::string>{"Errore!!: Errore <2> in apertura archivio 'dmag_evf'."}));
}

// An entertainment worker with two pay rows of March 2024 in the rows' order, the second with
// its relief; a row of another worker is not his.
TEST_F(InvioFileFamiglie, RetribuzioniDelLavoratoreDelloSpettacolo) {
    // The readers of the entertainment rows, not the whole file: the product's map has no
    // source for the entertainment position's CodiceGruppo that INPS's schema requires, so its
    // file fails the schema and the run would refuse it.
    schemaDiProva();
    posizione(1, "1111111111");
    {
        toolbox::AISArchivio arc;
        ASSERT_TRUE(arc.OpenTable("/usr/lav/0001/mtele", 3, 2));
        auto r = pds_.RecordVuoto(23);
        r->ImpostaNumeroArchivio(arc.NumeroArchivio());
        scheda(1, "SPTMRA80A01H501X", true);
        chiaveMtele(*r, "EC", "1111111111", "SPTMRA80A01H501X");
        r->Campo("MTCOGN")->ImpostaValore("SPETTACOLI");
        r->Campo("MTNOME")->ImpostaValore("MARIA");
        ASSERT_EQ(r->Save(1), 0);
    }
    const auto rigaSpettacolo = [&](const char* cf, int progressivo, int dal, int al,
                                    const char* imponibile, const char* agevolazione) {
        riga("exenpdet", 24,
             {{"EXE_ANNO", "2024"},
              {"EXE_MESE", "3"},
              {"EXE_POSIZIONE", "1111111111"},
              {"EXE_LAVORATORE", cf},
              {"EXE_PROGRESSIVO", "1"},
              {"EXE_PROGRESSIVO_2", std::to_string(progressivo)},
              {"EXE_TIPO_CONTRIBUZIONE", "1"},
              {"EXE_QUALIFICA", "42"},
              {"EXE_CODICE_37", "01"},
              {"EXE_CODICE", "RN"},
              {"EXE_GIORNI", std::to_string(al - dal + 1)},
              {"EXE_IMPONIBILE", imponibile},
              {"EXE_INIZIO", giorno(2024, 3, dal)},
              {"EXE_FINE", giorno(2024, 3, al)},
              {"EXE_CODICE_AGEVOLAZIONE", agevolazione},
              {"EXE_AGEVOLAZIONE", *agevolazione != '\0' ? "100.00" : ""},
              {"EXE_CONBASE", "326.70"},
              {"EXE_CONAGG", ""},
              {"EXE_CONSOL", "15.00"}});
    };
    rigaSpettacolo("SPTMRA80A01H501X", 1, 1, 10, "1500.00", "");
    rigaSpettacolo("SPTMRA80A01H501X", 2, 15, 16, "300.50", "AG");
    rigaSpettacolo("ALTMRA80A01H501I", 1, 1, 31, "999.00", "");
    ASSERT_EQ(esegui(), InvioSalvato);

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto righe = doc.document_element().select_nodes(
        "Azienda/PosSportSpet/DenIndivPosSportSpet/DatiRetribuzione");
    ASSERT_EQ(righe.size(), 2u) << prova::contenutoFile(fileSalvato_);
    const auto prima = righe[0].node();
    EXPECT_STREQ(prima.child("Periodo").child_value("DataInizio"), "2024-03-01");
    EXPECT_STREQ(prima.child("Periodo").child_value("DataFine"), "2024-03-10");
    EXPECT_STREQ(prima.child_value("NumeroGiorniLavorati"), "10");
    EXPECT_STREQ(prima.child_value("CodiceQualifica"), "042");
    EXPECT_STREQ(prima.child_value("TipoRapporto"), "1");
    EXPECT_STREQ(prima.child_value("CodiceRetribuzione"), "RN");
    EXPECT_STREQ(prima.child_value("ImportoRetribuzione"), "150000");
    EXPECT_STREQ(prima.child_value("CodiceAliquota"), "01");
    EXPECT_FALSE(prima.child("Agevolazione"));
    EXPECT_STREQ(prima.child("Contributo").child_value("Normale"), "32670");
    EXPECT_STREQ(prima.child("Contributo").child_value("Aggiuntivo"), "0");
    EXPECT_STREQ(prima.child("Contributo").child_value("Solidarieta"), "1500");
    const auto seconda = righe[1].node();
    EXPECT_STREQ(seconda.child_value("ImportoRetribuzione"), "30050");
    EXPECT_STREQ(seconda.child("Agevolazione").child_value("Codice"), "AG");
    EXPECT_STREQ(seconda.child("Agevolazione").child_value("ImportoAgevolato"), "10000");
    // The element order of the schema.
    std::vector<std::string> ordine;
    for (const auto& figlio : seconda.children()) ordine.emplace_back(figlio.name());
    EXPECT_EQ(ordine, (std::vector<std::string>{"Periodo", "NumeroGiorniLavorati",
                                                "CodiceQualifica", "TipoRapporto",
                                                "CodiceRetribuzione", "ImportoRetribuzione",
                                                "CodiceAliquota", "Agevolazione", "Contributo"}));
}

// The former separate fund's worker declares his previous month's pay or his days of the band,
// one or the other, before his pay rows: a pay of 1,250.00 is written in cents (125000) and the
// band's days are then left out even when keyed; without a pay the 12 days are written. Each pay
// row likewise, with the piece its pay is for.
TEST_F(InvioFileFamiglie, RetribuzionePrecedenteOGiorniFasciaDelLavoratoreDelloSpettacolo) {
    schemaDiProva();
    posizione(1, "1111111111");
    struct Caso {
        const char* cf;
        const char* retribuzione;
        const char* giorni;
    };
    const Caso casi[] = {{"SPTMRA80A01H501X", "1250.00", "12"}, {"SPTLRA80A01H501W", "", "12"}};
    {
        toolbox::AISArchivio arc;
        ASSERT_TRUE(arc.OpenTable("/usr/lav/0001/mtele", 3, 2));
        for (const Caso& c : casi) {
            auto r = pds_.RecordVuoto(23);
            r->ImpostaNumeroArchivio(arc.NumeroArchivio());
            scheda(1, c.cf, true);
            chiaveMtele(*r, "EC", "1111111111", c.cf);
            r->Campo("MTCOGN")->ImpostaValore("SPETTACOLI");
            r->Campo("MTNOME")->ImpostaValore("MARIA");
            r->Campo("END_RETRPREC")->ImpostaValore(c.retribuzione);
            r->Campo("END_GGFASCIA")->ImpostaValore(c.giorni);
            ASSERT_EQ(r->Save(1), 0);
        }
    }
    // Each pay row too: the first worker's an earlier pay of 800.00 for the piece IT0AB2400001,
    // the second's 5 days of the band.
    const bool primo[] = {true, false};
    for (std::size_t i = 0; i < 2; ++i) {
        const Caso& c = casi[i];
        riga("exenpdet", 24,
             {{"EXE_ANNO", "2024"},
              {"EXE_MESE", "3"},
              {"EXE_POSIZIONE", "1111111111"},
              {"EXE_LAVORATORE", c.cf},
              {"EXE_PROGRESSIVO", "1"},
              {"EXE_PROGRESSIVO_2", "1"},
              {"EXE_TIPO_CONTRIBUZIONE", "1"},
              {"EXE_QUALIFICA", "42"},
              {"EXE_CODICE_37", "01"},
              {"EXE_CODICE", "RN"},
              {"EXE_GIORNI", "10"},
              {"EXE_IMPONIBILE", "1500.00"},
              {"EXE_INIZIO", giorno(2024, 3, 1)},
              {"EXE_FINE", giorno(2024, 3, 10)},
              {"EXE_CONBASE", "326.70"},
              {"ENR_RETRPREC", primo[i] ? "800.00" : ""},
              {"ENR_GGFASCIA", primo[i] ? "" : "5"},
              {"ENR_CODBRANO", primo[i] ? "IT0AB2400001" : ""}});
    }
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto denuncia = [&doc](const char* cf) {
        const std::string percorso = fmt::format(
            "Azienda/PosSportSpet/DenIndivPosSportSpet[CodiceFiscaleLavoratore='{}']", cf);
        return doc.document_element().select_node(percorso.c_str()).node();
    };
    const auto prima = denuncia("SPTMRA80A01H501X");
    ASSERT_TRUE(prima) << prova::contenutoFile(fileSalvato_);
    EXPECT_STREQ(prima.child_value("RetribuzionePrecedente"), "125000");
    EXPECT_FALSE(prima.child("GiorniFascia")) << "one of the two";
    EXPECT_STREQ(prima.child("RetribuzionePrecedente").next_sibling().name(), "DatiRetribuzione");
    const auto rigaPrima = prima.child("DatiRetribuzione");
    EXPECT_STREQ(rigaPrima.child_value("RetribuzionePrecedente"), "80000");
    EXPECT_FALSE(rigaPrima.child("GiorniFascia"));
    EXPECT_STREQ(rigaPrima.child_value("CodiceBrano"), "IT0AB2400001");
    const auto seconda = denuncia("SPTLRA80A01H501W");
    ASSERT_TRUE(seconda) << prova::contenutoFile(fileSalvato_);
    EXPECT_FALSE(seconda.child("RetribuzionePrecedente"));
    EXPECT_STREQ(seconda.child_value("GiorniFascia"), "12");
    const auto rigaSeconda = seconda.child("DatiRetribuzione");
    EXPECT_FALSE(rigaSeconda.child("RetribuzionePrecedente"));
    EXPECT_STREQ(rigaSeconda.child_value("GiorniFascia"), "5");
    EXPECT_FALSE(rigaSeconda.child("CodiceBrano"));
}

// The wage-supplement events of the pay data: one EventoCIG per event row of the pay-data
// record in progressive order, with its identifier, type and availability declaration; a pay
// datum without events has no GestioneEventiCIG.
TEST_F(InvioFileFamiglie, EventiCigDelDatoRetributivo) {
    posizione(1, "1111111111");
    nomeLavoratori_ = "MARIO";
    lavoratori(1, {{"DC", "1111111111", "RSSMRA80A01H501U", "ROSSI"}});
    const auto chiave = [](const char* prefisso, const char* tipo, Campi campi) {
        const std::string p(prefisso);
        Campi k = {{p + "TR_PER", tipo},          {p + "ANNO", "2024"}, {p + "MESE", "3"},
                   {p + "MATRINPS", "1111111111"}, {p + "CFDIP", "RSSMRA80A01H501U"},
                   {p + "NUMELE", "1"},            {p + "DATRET", "1"}};
        k.insert(k.end(), campi.begin(), campi.end());
        return k;
    };
    riga("tele_r", 5,
         chiave("TR", "RC",
                {{"TRUNIQUASEL", "1"},
                 {"TRRIMPONIB_C", "1500"},
                 {"TRRGGRETR", "26"},
                 {"TRPROSET1", "10"},
                 {"TRTIPCOP1", "X"}}));
    riga("tele_p", 6, chiave("TP", "PC", {}));
    riga("tele_cg", 16,
         chiave("TEC", "BC",
                {{"TECPROREC", "2"},
                 {"TECTIPO", "A"},
                 {"TECIDENT", "0120240000000002"}}));
    riga("tele_cg", 16,
         chiave("TEC", "BC",
                {{"TECPROREC", "1"},
                 {"TECTIPO", "A"},
                 {"TECIDENT", "0120240000000001"},
                 {"TECQUAPRO", "S"},
                 {"TECQUAPRO1", ""},
                 {"TECQUAPRO2", "5.1.2.2.0"},
                 {"TECQUAPRO3", "8.1.4.5.0"}}));
    ASSERT_EQ(esegui(), InvioSalvato);

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto gestione = doc.document_element()
                              .select_node("Azienda/PosContributiva/DenunciaIndividuale/"
                                           "DatiRetributivi/GestioneEventiCIG")
                              .node();
    ASSERT_TRUE(gestione) << prova::contenutoFile(fileSalvato_);
    const auto eventi = gestione.select_nodes("EventoCIG");
    ASSERT_EQ(eventi.size(), 2u);
    const auto primo = eventi[0].node();
    EXPECT_STREQ(primo.child_value("IdentEventoCIG"), "0120240000000001");
    EXPECT_STREQ(primo.child("IdentEventoCIG").attribute("TipoEventoCIG").value(), "A");
    EXPECT_STREQ(primo.child("Did").child_value("PresenzaDid"), "S");
    const auto qualifiche = primo.child("Did").select_nodes("QualProf");
    ASSERT_EQ(qualifiche.size(), 2u);
    EXPECT_STREQ(qualifiche[0].node().child_value(), "5.1.2.2.0");
    EXPECT_STREQ(qualifiche[1].node().child_value(), "8.1.4.5.0");
    EXPECT_FALSE(primo.child("PagDiretto"));
    EXPECT_STREQ(eventi[1].node().child_value("IdentEventoCIG"), "0120240000000002");
    EXPECT_FALSE(eventi[1].node().child("Did"));
    frammentoPassaLoSchema(gestione);
    passaLoSchema();
}

}  // namespace
}  // namespace kal::desk

namespace kal::desk {
namespace {

// A public employee's depreciation rows: one F1_Ammortamento per row "F1" of his pay-data record
// of the month, in progressive order, each with its own reference month; a row of another pay
// record of his and a row of another worker are not his. Each element passes INPS's schema.
TEST_F(InvioFileFamiglie, AmmortamentiDelDipendentePubblico) {
    // The rows, not the whole file: his pay record here holds no days of his period, which
    // INPS's schema requires of E0_PeriodoNelMese, so the run would refuse the file.
    schemaDiProva();
    dipendentePubblico();
    riga("tele_r", 20,
         {{"TRTR_PER", "IC"},
          {"TRANNO", "2024"},
          {"TRMESE", "3"},
          {"TRCFDIP", "BNCGNN80A01H501T"},
          {"TRNUMELE", "1"},
          {"TRDATRET", "1"}});
    const auto ammortamento = [&](const char* cf, int numero, int progressivo, const Campi& dati) {
        Campi campi = {{"DMB_F1TREC", "F1"},
                       {"DMB_F1ANNO", "2024"},
                       {"DMB_F1MESE", "3"},
                       {"DMB_F1CODFI", cf},
                       {"DMB_F1NUELE", "1"},
                       {"DMB_F1NURET", std::to_string(numero)},
                       {"DMB_F1PROG", std::to_string(progressivo)}};
        campi.insert(campi.end(), dati.begin(), dati.end());
        riga("tele_f1", 21, campi);
    };
    // A pension-fund plan of 36 instalments from January 2023, instalment 15 paid in March 2024
    // for February 2024; the second row, a reimbursement before the takeover by another entity,
    // refers to November 2023 and to a payment of October 2023 not declared.
    ammortamento("BNCGNN80A01H501T", 1, 1,
                 {{"DMB_F1ANNORIF", "2024"},
                  {"DMB_F1MESERIF", "2"},
                  {"DMB_F1CASSA", "02"},
                  {"DMB_F1TIPOLOGIA", "41"},
                  {"DMB_F1DATINIZ", giorno(2023, 1, 1)},
                  {"DMB_F1DATSCAD", giorno(2025, 12, 31)},
                  {"DMB_F1PRORATA", "15"},
                  {"DMB_F1TOTRATE", "36"},
                  {"DMB_F1IMPORTO", "250"},
                  {"DMB_F1TIPOPERAZ", "V"}});
    ammortamento("BNCGNN80A01H501T", 1, 2,
                 {{"DMB_F1ANNORIF", "2023"},
                  {"DMB_F1MESERIF", "11"},
                  {"DMB_F1ANNOVER", "2023"},
                  {"DMB_F1MESEVER", "10"},
                  {"DMB_F1CASSA", "1"},
                  {"DMB_F1TIPOLOGIA", "11"},
                  {"DMB_F1DATINIZ", giorno(2023, 6, 1)},
                  {"DMB_F1DATSCAD", giorno(2024, 5, 31)},
                  {"DMB_F1DATRIPR", giorno(2024, 3, 1)},
                  {"DMB_F1ANTESUB", "S"},
                  {"DMB_F1IMPORTO", "80.45"},
                  {"DMB_F1TIPOPERAZ", "R"},
                  {"DMB_F1CFAZI", "80011112222"},
                  {"DMB_F1PRGAZI", "00003"}});
    ammortamento("BNCGNN80A01H501T", 2, 1, {{"DMB_F1ANNORIF", "2022"}, {"DMB_F1MESERIF", "1"}});
    ammortamento("GLLMRC80A01H501O", 1, 1, {{"DMB_F1ANNORIF", "2021"}, {"DMB_F1MESERIF", "1"}});
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto righe = doc.document_element().select_nodes(
        "Azienda/ListaPosPA/PosPA/D0_DenunciaIndividuale/F1_Ammortamento");
    ASSERT_EQ(righe.size(), 2u) << prova::contenutoFile(fileSalvato_);
    const auto prima = righe[0].node();
    EXPECT_STREQ(prima.child_value("AnnoMeseRif"), "2024-02");
    EXPECT_STREQ(prima.child_value("CodGestione"), "2");
    EXPECT_STREQ(prima.child_value("TipoPiano"), "41");
    EXPECT_STREQ(prima.child_value("DataInizio"), "2023-01-01");
    EXPECT_STREQ(prima.child_value("DataScadenza"), "2025-12-31");
    EXPECT_STREQ(prima.child_value("PrgRata"), "15");
    EXPECT_STREQ(prima.child_value("TotaleRate"), "36");
    EXPECT_FALSE(prima.child("DataRipristino"));
    EXPECT_FALSE(prima.child("AnteSubentro"));
    EXPECT_STREQ(prima.child_value("Importo"), "250,00");
    EXPECT_STREQ(prima.child_value("TipoOperazione"), "V");
    EXPECT_FALSE(prima.child("AltroEnteVersante"));
    EXPECT_FALSE(prima.attribute("AnnoMeseVersNonDich"));
    const auto seconda = righe[1].node();
    EXPECT_STREQ(seconda.child_value("AnnoMeseRif"), "2023-11");
    EXPECT_STREQ(seconda.attribute("AnnoMeseVersNonDich").value(), "2023-10");
    EXPECT_STREQ(seconda.child_value("CodGestione"), "1");
    EXPECT_STREQ(seconda.child_value("TipoPiano"), "11");
    EXPECT_STREQ(seconda.child_value("DataRipristino"), "2024-03-01");
    EXPECT_STREQ(seconda.child_value("AnteSubentro"), "1");
    EXPECT_STREQ(seconda.child_value("Importo"), "80,45");
    EXPECT_STREQ(seconda.child_value("TipoOperazione"), "R");
    EXPECT_STREQ(seconda.child("AltroEnteVersante").child_value("CFAzienda"), "80011112222");
    EXPECT_STREQ(seconda.child("AltroEnteVersante").child_value("PRGAZIENDA"), "00003");
    for (const auto& r : righe)
        frammentoPassaLoSchema(r.node());
}

// A public employee's period of March 2024, from 1 to 31 March, with a cessation code, 14 monthly
// pays (written in thousandths, 14000) and the two pays for the severance pay: its days as the
// schema's dates, and the whole file passes INPS's schema.
TEST_F(InvioFileFamiglie, PeriodoNelMeseDelDipendentePubblico) {
    dipendentePubblico();
    const Campi chiave = {{"TRANNO", "2024"},
                          {"TRMESE", "3"},
                          {"TRCFDIP", "BNCGNN80A01H501T"},
                          {"TRNUMELE", "1"},
                          {"TRDATRET", "1"}};
    Campi mese = {{"TRTR_PER", "IC"},
                  {"DM2_E0DATAINIZ", giorno(2024, 3, 1)},
                  {"DM2_E0DATAFINE", giorno(2024, 3, 31)},
                  {"DM2_E0CESSAZ", "14"},
                  {"DM2_NUMMENS", "14"},
                  {"DM2_E0RETRTEOR", "2350"},
                  {"DM2_E0RETRUTILE", "2412.5"}};
    mese.insert(mese.end(), chiave.begin(), chiave.end());
    riga("tele_r", 20, mese);
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto denuncia = doc.document_element()
                              .select_node("Azienda/ListaPosPA/PosPA/D0_DenunciaIndividuale")
                              .node();
    const auto periodo = denuncia.child("E0_PeriodoNelMese");
    ASSERT_TRUE(periodo) << prova::contenutoFile(fileSalvato_);
    EXPECT_STREQ(periodo.child_value("GiornoInizio"), "2024-03-01");
    EXPECT_STREQ(periodo.child_value("GiornoFine"), "2024-03-31");
    EXPECT_STREQ(periodo.child_value("CodiceCessazione"), "14");
    EXPECT_STREQ(periodo.child_value("NumMensilita"), "14000");
    EXPECT_STREQ(periodo.child_value("RetribTeoricaTabellareTFR"), "2350,00");
    EXPECT_STREQ(periodo.child_value("RetribValutabileTFR"), "2412,50");
    EXPECT_FALSE(periodo.child("DataFineBeneficioCalamita"));
    passaLoSchema();
}

// A state primary-school teacher's period of March 2024 as the declaration's sections save it, half
// time (horizontal part-time at 50 %, 12 of the 24 weekly hours): his classification, his
// pension management with the state fund (code 1, 33 %: 1,250.00 x 33 % = 412.50), the credit
// management (code 9, 0.35 %: 1,250.00 x 0.35 % = 4.375, 4.38) and ENAM (code 11, 0.80 %:
// 10.00). Each element carries its own field (the four managements' codes, taxable amounts and
// contributions apart), amounts with a decimal comma; ENPDEP, the flight indemnity and the
// increases, without data, are left out; the whole file passes INPS's schema.
TEST_F(InvioFileFamiglie, GestioniDelPeriodoNelMeseDelDipendentePubblico) {
    dipendentePubblico();
    periodoPubblico("IC", {{"DM2_E0DATAINIZ", giorno(2024, 3, 1)},
                           {"DM2_E0DATAFINE", giorno(2024, 3, 31)},
                           {"DM2_NUMMENS", "13"},
                           {"DM2_E0TIPOIMP", "1"},
                           {"DM2_E0TIPOSERV4", "4"},
                           {"DM2_DPCONTRUNI", "ISTR"},
                           {"DM2_DPQUALUNI", "034000"},
                           {"DM2_E0TIPOPT", "P"},
                           {"DM2_E0PERCPT", "50"},
                           {"DM2_E0ORASETSCU", "12"},
                           {"DM2_ORASETCOM", "24"},
                           {"DM2_D0FINESERV", "002"},
                           {"DM2_E0CASSAPENS", "1"},
                           {"DM2_E0IMPPENS", "1250"},
                           {"DM2_E0CONTRPENS", "412.50"},
                           {"DM2_E0RETRFISSA", "1100"},
                           {"DM2_E0CASSACRED", "9"},
                           {"DM2_GCREADE", "1"},
                           {"DM2_E0IMPCREDIT", "1250"},
                           {"DM2_E0CONTRCRED", "4.38"},
                           {"DM2_E0CASSAENAM", "11"},
                           {"DM2_ENAIMP", "1250"},
                           {"DM2_ENACON", "10"}});
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto periodo =
        doc.document_element()
            .select_node("Azienda/ListaPosPA/PosPA/D0_DenunciaIndividuale/E0_PeriodoNelMese")
            .node();
    ASSERT_TRUE(periodo) << prova::contenutoFile(fileSalvato_);
    valoriAttesi(
        periodo,
        {
            {"InquadramentoLavPA/TipoImpiego", "1"},
            {"InquadramentoLavPA/TipoServizio", "4"},
            {"InquadramentoLavPA/Contratto", "ISTR"},
            {"InquadramentoLavPA/Qualifica", "034000"},
            {"InquadramentoLavPA/PartTimePA/TipoPartTime", "P"},
            {"InquadramentoLavPA/PartTimePA/PercPartTime", "50000"},
            {"InquadramentoLavPA/OrarioSettimanalePersScolastico/OrarioSettimanaleRidotto", "12"},
            {"InquadramentoLavPA/OrarioSettimanalePersScolastico/OrarioSettimanaleCompleto", "24"},
            {"InquadramentoLavPA/RegimeFineServizio", "2"},
            {"Gestioni/GestPensionistica/CodGestione", "1"},
            {"Gestioni/GestPensionistica/Imponibile", "1250,00"},
            {"Gestioni/GestPensionistica/Contributo", "412,50"},
            {"Gestioni/GestPensionistica/StipendioTabellare", "1100,00"},
            {"Gestioni/GestPensionistica/RetribIndivAnzianita", "0"},
            {"Gestioni/GestCredito/CodGestione", "9"},
            {"Gestioni/GestCredito/AderenteCredito45_2007", "1"},
            {"Gestioni/GestCredito/Imponibile", "1250,00"},
            {"Gestioni/GestCredito/Contributo", "4,38"},
            {"Gestioni/ENAM/CodGestione", "11"},
            {"Gestioni/ENAM/Imponibile", "1250,00"},
            {"Gestioni/ENAM/Contributo", "10,00"},
            {"NumMensilita", "13000"},
        });
    // A service that is not paid in full of its own gets no pay percentage without one.
    for (const char* assente :
         {"InquadramentoLavPA/PercRetribuzione", "InquadramentoLavPA/PercAspettativaL300_70",
          "InquadramentoLavPA/AltraAmministrazione", "Gestioni/GestPensionistica/IndennitaVolo",
          "Gestioni/GestPensionistica/Contrib1PerCento", "Gestioni/GestPensionistica/Maggiorazione",
          "Gestioni/GestPensionistica/GiorniUtiliFiniPensionistici", "Gestioni/GestPrevidenziale",
          "Gestioni/ENPDEP"})
        EXPECT_FALSE(periodo.select_node(assente)) << assente;
    frammentoPassaLoSchema(periodo);
    passaLoSchema();
}

// An earlier period ("IP") of the same kind of data: its managements under the earlier period's
// own section names reach the file from the same fields, the elements the month's period above
// leaves empty among them (the flight indemnity, two of the four increases, the useful days, the
// virtual pay, the suspended contribution, the L. 166/91 shares, ENPDEP). INPS wants the period's
// variation causal, which this record leaves empty: its classification and managements are
// checked against INPS's schema each on its own.
TEST_F(InvioFileFamiglie, GestioniDelPeriodoPrecedenteDelDipendentePubblico) {
    schemaDiProva();
    dipendentePubblico();
    periodoPubblico(
        "IC", {{"DM2_E0DATAINIZ", giorno(2024, 3, 1)}, {"DM2_E0DATAFINE", giorno(2024, 3, 31)}});
    periodoPubblico("IP", {{"DM2_E0DATAINIZ", giorno(2024, 2, 1)},
                           {"DM2_E0DATAFINE", giorno(2024, 2, 29)},
                           {"DM2_E0TIPOIMP", "2"},
                           {"DM2_E0TIPOSERV4", "42"},
                           {"DM2_E0PERASPETT", "30"},
                           {"DM2_E0CASSAPENS", "2"},
                           {"DM2_E0IMPPENS", "2350"},
                           {"DM2_E0CONTRPENS", "767.28"},
                           {"DM2_E0CONTRECC", "12.40"},
                           {"DM2_GPENCODVOL", "1"},
                           {"DM2_GPENINDVOL", "310.25"},
                           {"DM2_E0MAGGBASEP", "45.50"},
                           {"DM2_GPGGUTI", "22"},
                           {"DM2_E0RETRBASE", "1980"},
                           {"DM2_E0CONPENSOS", "15.75"},
                           {"DM2_E0CODMAGG1", "1"},
                           {"DM2_E0GGMAGG1", "29"},
                           {"DM2_E0CODMAGG2", "7"},
                           {"DM2_E0GGMAGG2", "12"},
                           {"DM2_E0RETRACCES", "150"},
                           {"DM2_E0QUOTADAT", "20.10"},
                           {"DM2_E0CONSOL166", "3.35"},
                           {"DM2_E0CASSAENPD", "8"},
                           {"DM2_ENPIMP", "2350"},
                           {"DM2_E0CONTRENPD", "2.12"}});
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto periodo =
        doc.document_element()
            .select_node("Azienda/ListaPosPA/PosPA/D0_DenunciaIndividuale/V1_PeriodoPrecedente")
            .node();
    ASSERT_TRUE(periodo) << prova::contenutoFile(fileSalvato_);
    EXPECT_STREQ(periodo.child_value("GiornoInizio"), "2024-02-01");
    valoriAttesi(periodo, {
                              {"InquadramentoLavPA/TipoImpiego", "2"},
                              {"InquadramentoLavPA/TipoServizio", "42"},
                              // A service paid in full of its own: "0" without a pay percentage.
                              {"InquadramentoLavPA/PercRetribuzione", "0"},
                              {"InquadramentoLavPA/PercAspettativaL300_70", "30000"},
                              {"Gestioni/GestPensionistica/CodGestione", "2"},
                              {"Gestioni/GestPensionistica/Imponibile", "2350,00"},
                              {"Gestioni/GestPensionistica/Contributo", "767,28"},
                              {"Gestioni/GestPensionistica/Contrib1PerCento", "12,40"},
                              {"Gestioni/GestPensionistica/IndennitaVolo/CodIndVolo", "1"},
                              {"Gestioni/GestPensionistica/IndennitaVolo/ImportoIndVolo", "310,25"},
                              {"Gestioni/GestPensionistica/MaggiorazBasePensL165_97", "45,50"},
                              {"Gestioni/GestPensionistica/GiorniUtiliFiniPensionistici", "22"},
                              {"Gestioni/GestPensionistica/RetribVirtualeFiniPens", "1980,00"},
                              {"Gestioni/GestPensionistica/ContributoSospesoCalam", "15,75"},
                              {"Gestioni/GestPensionistica/RetribIndivAnzianita", "150,00"},
                              {"Gestioni/GestPensionistica/QuotaDatoreL166_91", "20,10"},
                              {"Gestioni/GestPensionistica/ContributoL166_91", "3,35"},
                              {"Gestioni/ENPDEP/CodGestione", "8"},
                              {"Gestioni/ENPDEP/Imponibile", "2350,00"},
                              {"Gestioni/ENPDEP/Contributo", "2,12"},
                          });
    const auto maggiorazioni = periodo.select_nodes("Gestioni/GestPensionistica/Maggiorazione");
    ASSERT_EQ(maggiorazioni.size(), 2u);
    EXPECT_STREQ(maggiorazioni[0].node().child_value("CodMaggiorazione"), "1");
    EXPECT_STREQ(maggiorazioni[0].node().child_value("GiorniMaggiorazione"), "29");
    EXPECT_STREQ(maggiorazioni[1].node().child_value("CodMaggiorazione"), "7");
    EXPECT_STREQ(maggiorazioni[1].node().child_value("GiorniMaggiorazione"), "12");
    for (const char* assente : {"InquadramentoLavPA/PartTimePA", "Gestioni/GestCredito",
                                "Gestioni/ENAM", "Gestioni/GestPrevidenziale"})
        EXPECT_FALSE(periodo.select_node(assente)) << assente;
    frammentoPassaLoSchema(periodo.child("InquadramentoLavPA"));
    frammentoPassaLoSchema(periodo.child("Gestioni"));
    // The month's own period keeps its own (empty) managements.
    EXPECT_FALSE(periodo.parent().child("E0_PeriodoNelMese").child("Gestioni"));
}

// A municipal clerk's March 2024 with end-of-service pay (TFS) as the monthly computation leaves
// it: taxable pay 2,800.00; the local authorities' pension fund (code 2) at 32.65 %, 2,800.00 x
// 32.65 % = 914.20 (8.85 % = 247.80 his, 23.80 % = 666.40 the body's); credit (code 9) at 0.35 %
// = 9.80; the TFS fund (code 6) on 80 % of the pay, 2,240.00, at 6.10 % = 136.64 (2.50 % = 56.00
// his, 3.60 % = 80.64 the body's). The TFR amounts stay zero, as the computation starts them, and
// are left out; the social-security management sits between the pension and the credit ones and
// the whole file passes INPS's schema.
TEST_F(InvioFileFamiglie, GestionePrevidenzialeTfsDelDipendenteComunale) {
    dipendentePubblico();
    periodoPubblico("IC", {{"DM2_E0DATAINIZ", giorno(2024, 3, 1)},
                           {"DM2_E0DATAFINE", giorno(2024, 3, 31)},
                           {"DM2_NUMMENS", "13"},
                           {"DM2_E0TIPOIMP", "1"},
                           {"DM2_E0TIPOSERV4", "4"},
                           {"DM2_D0FINESERV", "001"},
                           {"DM2_E0CASSAPENS", "2"},
                           {"DM2_E0IMPPENS", "2800"},
                           {"DM2_E0CONTRPENS", "914.20"},
                           {"DM2_E0CASSAPREV", "6"},
                           {"DM2_E0IMPTFREAQ", "0"},
                           {"DM2_E0CONTFREAQ", "0"},
                           {"DM2_E0IMPTFS", "2240"},
                           {"DM2_E0CONTRTFS", "136.64"},
                           {"DM2_E0CASSACRED", "9"},
                           {"DM2_E0IMPCREDIT", "2800"},
                           {"DM2_E0CONTRCRED", "9.80"}});
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto gestioni =
        doc.document_element()
            .select_node(
                "Azienda/ListaPosPA/PosPA/D0_DenunciaIndividuale/E0_PeriodoNelMese/Gestioni")
            .node();
    ASSERT_TRUE(gestioni) << prova::contenutoFile(fileSalvato_);
    valoriAttesi(gestioni, {
                               {"GestPensionistica/Imponibile", "2800,00"},
                               {"GestPensionistica/Contributo", "914,20"},
                               {"GestPrevidenziale/CodGestione", "6"},
                               {"GestPrevidenziale/ImponibileTFS", "2240,00"},
                               {"GestPrevidenziale/ContributoTFS", "136,64"},
                               {"GestCredito/Imponibile", "2800,00"},
                               {"GestCredito/Contributo", "9,80"},
                           });
    const auto previdenziale = gestioni.child("GestPrevidenziale");
    EXPECT_STREQ(previdenziale.previous_sibling().name(), "GestPensionistica");
    EXPECT_STREQ(previdenziale.next_sibling().name(), "GestCredito");
    for (const char* assente : {"ImponibileTFR", "ContributoTFR", "ContributoSospesoPrev"})
        EXPECT_FALSE(previdenziale.child(assente)) << assente;
    passaLoSchema();
}

// A municipal clerk's March 2024 at 2,100.00 with the 2024 reduction of the worker's pension
// contribution (6 % up to 2,692.00 a month): the pension fund (code 2) declared in full, 2,100.00
// x 32.65 % = 685.65 (8.85 % = 185.85 his, 23.80 % = 499.80 the body's), and the reduction
// recovered under code "48" on the same base: 2,100.00 x 6 % = 126.00, as the monthly computation
// leaves it in the period's first relief row; a "57" row with only its other taxable amount
// (50.00) declares an amount of 0, which INPS wants. Empty rows write nothing; the file passes
// INPS's schema.
TEST_F(InvioFileFamiglie, RecuperoDellEsonero2024DelDipendenteComunale) {
    dipendentePubblico();
    periodoComunale("IC", {{"DM2_E0DATAINIZ", giorno(2024, 3, 1)},
                           {"DM2_E0DATAFINE", giorno(2024, 3, 31)},
                           {"DM2_NUMMENS", "13"},
                           {"DM2_E0TIPOIMP", "1"},
                           {"DM2_E0TIPOSERV4", "4"},
                           {"DM2_D0FINESERV", "001"},
                           {"DM2_ANNORIF1", "2024"},
                           {"DM2_MESERIF1", "3"},
                           {"DM2_CODREC1", "48"},
                           {"DM2_ALTIMPRS1", "2100"},
                           {"DM2_IMPREC1", "126"},
                           {"DM2_ANNORIF2", "2024"},
                           {"DM2_MESERIF2", "3"},
                           {"DM2_CODREC2", "57"},
                           {"DM2_ALTIMPRS2", "50"}});
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto pensione = doc.document_element()
                              .select_node("Azienda/ListaPosPA/PosPA/D0_DenunciaIndividuale/"
                                           "E0_PeriodoNelMese/Gestioni/GestPensionistica")
                              .node();
    ASSERT_TRUE(pensione) << prova::contenutoFile(fileSalvato_);
    valoriAttesi(pensione, {{"Imponibile", "2100,00"}, {"Contributo", "685,65"}});
    const auto recuperi = pensione.select_nodes("RecuperoSgravi");
    ASSERT_EQ(recuperi.size(), 2u) << prova::contenutoFile(fileSalvato_);
    valoriAttesi(recuperi[0].node(), {{"AnnoRif", "2024"},
                                      {"MeseRif", "3"},
                                      {"CodiceRecupero", "48"},
                                      {"AltroImponibile", "2100,00"},
                                      {"Importo", "126,00"}});
    valoriAttesi(recuperi[1].node(),
                 {{"CodiceRecupero", "57"}, {"AltroImponibile", "50,00"}, {"Importo", "0"}});
    passaLoSchema();
}

// The municipal clerk's March 2024, part of whose pay another body paid: the bodies of his
// periods lie in the tele_r2 record of each period's key. In the month, body 01 paid 500.00 for
// the pension fund, 500.00 x 32.65 % = 163.25, and body 03 paid a contribution of 0 on no
// taxable amount (body 02 is empty and written not at all); the earlier period of February's
// body paid 300.00 x 32.65 % = 97.95 in February 2024 at the accrual rate ("1"). A month's body
// carries no payment month or rate; the whole file passes INPS's schema.
TEST_F(InvioFileFamiglie, EntiVersantiDeiPeriodiDalRecordCompagno) {
    ASSERT_GT(base::MCopy("/usr/lav/idx/tele_r2.*", "/usr/lav/0001"), 0);
    dipendentePubblico();
    periodoComunale("IC", {{"DM2_E0DATAINIZ", giorno(2024, 3, 1)},
                           {"DM2_E0DATAFINE", giorno(2024, 3, 31)},
                           {"DM2_E0TIPOIMP", "1"},
                           {"DM2_E0TIPOSERV4", "4"}});
    periodoComunale("IP", {{"DM2_E0DATAINIZ", giorno(2024, 2, 1)},
                           {"DM2_E0DATAFINE", giorno(2024, 2, 29)},
                           {"DM2_E0TIPOIMP", "1"},
                           {"DM2_E0TIPOSERV4", "4"},
                           {"DM2_E0CAUSAVAR", "1"},
                           {"DM2_E0CODALIQ", "1"}});
    const auto entiDelPeriodo = [this](const char* tipo, const Campi& enti) {
        Campi campi = {{"TR2_TIPO", tipo},       {"TR2_ANNO", "2024"},
                       {"TR2_MESE", "3"},        {"TR2_LAVORATORE", "BNCGNN80A01H501T"},
                       {"TR2_PROGRESSIVO", "1"}, {"TR2_PROGRESSIVO_2", "1"}};
        campi.insert(campi.end(), enti.begin(), enti.end());
        riga("tele_r2", 34, campi);
    };
    entiDelPeriodo("IC", {{"DM2_E02TIPCON01", "1"},
                          {"DM2_E02CODFI01", "80011112222"},
                          {"DM2_E02INPDAP01", "00003"},
                          {"DM2_E02IMPON01", "500"},
                          {"DM2_E02IMPORT01", "163.25"},
                          {"DM2_AEVANNO01", "2024"},
                          {"DM2_AEVMESE01", "3"},
                          {"DM2_AEVALIQ01", "1"},
                          {"DM2_E02TIPCON03", "2"},
                          {"DM2_E02CODFI03", "80033334444"},
                          {"DM2_E02INPDAP03", "00001"}});
    entiDelPeriodo("IP", {{"DM2_E02TIPCON01", "1"},
                          {"DM2_E02CODFI01", "80011112222"},
                          {"DM2_E02INPDAP01", "00003"},
                          {"DM2_E02IMPON01", "300"},
                          {"DM2_E02IMPORT01", "97.95"},
                          {"DM2_AEVANNO01", "2024"},
                          {"DM2_AEVMESE01", "2"},
                          {"DM2_AEVALIQ01", "1"}});
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto denuncia = doc.document_element()
                              .select_node("Azienda/ListaPosPA/PosPA/D0_DenunciaIndividuale")
                              .node();
    ASSERT_TRUE(denuncia) << prova::contenutoFile(fileSalvato_);
    const auto mese = denuncia.select_nodes("E0_PeriodoNelMese/AltroEnteVersante");
    ASSERT_EQ(mese.size(), 2u) << prova::contenutoFile(fileSalvato_);
    valoriAttesi(mese[0].node(), {{"TipoContributo", "1"},
                                  {"CFAzienda", "80011112222"},
                                  {"PRGAZIENDA", "00003"},
                                  {"Imponibile", "500,00"},
                                  {"Contributo", "163,25"}});
    for (const char* assente : {"AnnoMeseErogazione", "Aliquota"})
        EXPECT_FALSE(mese[0].node().child(assente)) << assente;
    valoriAttesi(mese[1].node(),
                 {{"TipoContributo", "2"}, {"CFAzienda", "80033334444"}, {"Contributo", "0"}});
    EXPECT_FALSE(mese[1].node().child("Imponibile"));
    const auto precedente = denuncia.select_nodes("V1_PeriodoPrecedente/EnteVersante");
    ASSERT_EQ(precedente.size(), 1u) << prova::contenutoFile(fileSalvato_);
    valoriAttesi(precedente[0].node(), {{"TipoContributo", "1"},
                                        {"Imponibile", "300,00"},
                                        {"Contributo", "97,95"},
                                        {"AnnoMeseErogazione", "2024-02"},
                                        {"Aliquota", "1"}});
    passaLoSchema();
}

// A company whose folder has no tele_r2 archive keeps no further data of its public employees'
// periods: the clerk is declared without paying bodies and marked as sent.
TEST_F(InvioFileFamiglie, SenzaArchivioDeiDatiAggiuntiviDipendentePubblicoInviato) {
    dipendentePubblico();
    periodoComunale("IC", {{"DM2_E0DATAINIZ", giorno(2024, 3, 1)},
                           {"DM2_E0DATAFINE", giorno(2024, 3, 31)},
                           {"DM2_E0TIPOIMP", "1"},
                           {"DM2_E0TIPOSERV4", "4"}});
    {
        toolbox::AISArchivio assente;
        ASSERT_FALSE(assente.OpenTable("/usr/lav/0001/tele_r2", 1, 1));
    }
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto periodo = doc.document_element()
                             .select_node(
                                 "Azienda/ListaPosPA/PosPA/D0_DenunciaIndividuale/"
                                 "E0_PeriodoNelMese")
                             .node();
    ASSERT_TRUE(periodo) << prova::contenutoFile(fileSalvato_);
    EXPECT_FALSE(periodo.child("AltroEnteVersante"));
    EXPECT_EQ(inviato(1, 19, "IC", "", "BNCGNN80A01H501T", "DM1_INVIATO"), "S");
    passaLoSchema();
}

// The municipal clerk's March 2024 at 2,100.00 aboard the town's ferry: his shipboard allowance
// (other allowance "01") of 180.00 and ENPDEP (code 8) at 0.09 %, 2,100.00 x 0.09 % = 1.89, all
// of it suspended for a calamity, lie in the period's tele_r2 record. His earlier period's record
// has an allowance amount of 40.00 without its code: no allowance INPS could take, so none is
// written. The whole file passes INPS's schema.
TEST_F(InvioFileFamiglie, AltraIndennitaEContributoSospesoEnpdepDalRecordCompagno) {
    ASSERT_GT(base::MCopy("/usr/lav/idx/tele_r2.*", "/usr/lav/0001"), 0);
    dipendentePubblico();
    periodoComunale("IC", {{"DM2_E0DATAINIZ", giorno(2024, 3, 1)},
                           {"DM2_E0DATAFINE", giorno(2024, 3, 31)},
                           {"DM2_E0TIPOIMP", "1"},
                           {"DM2_E0TIPOSERV4", "4"},
                           {"DM2_E0CASSAENPD", "8"},
                           {"DM2_ENPIMP", "2100"},
                           {"DM2_E0CONTRENPD", "1.89"}});
    periodoComunale("IP", {{"DM2_E0DATAINIZ", giorno(2024, 2, 1)},
                           {"DM2_E0DATAFINE", giorno(2024, 2, 29)},
                           {"DM2_E0TIPOIMP", "1"},
                           {"DM2_E0TIPOSERV4", "4"},
                           {"DM2_E0CAUSAVAR", "1"},
                           {"DM2_E0CODALIQ", "1"}});
    const auto datiDelPeriodo = [this](const char* tipo, const Campi& dati) {
        Campi campi = {{"TR2_TIPO", tipo},       {"TR2_ANNO", "2024"},
                       {"TR2_MESE", "3"},        {"TR2_LAVORATORE", "BNCGNN80A01H501T"},
                       {"TR2_PROGRESSIVO", "1"}, {"TR2_PROGRESSIVO_2", "1"}};
        campi.insert(campi.end(), dati.begin(), dati.end());
        riga("tele_r2", 34, campi);
    };
    datiDelPeriodo(
        "IC", {{"DM2_GPENINDCOD", "01"}, {"DM2_GPENINDIMP", "180"}, {"DM2_ENPCONTRSOS", "1.89"}});
    datiDelPeriodo("IP", {{"DM2_GPENINDIMP", "40"}});
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto denuncia = doc.document_element()
                              .select_node("Azienda/ListaPosPA/PosPA/D0_DenunciaIndividuale")
                              .node();
    ASSERT_TRUE(denuncia) << prova::contenutoFile(fileSalvato_);
    valoriAttesi(denuncia.child("E0_PeriodoNelMese").child("Gestioni"),
                 {{"GestPensionistica/AltraIndennita/CodAltraIndennita", "01"},
                  {"GestPensionistica/AltraIndennita/ImportoAltraIndennita", "180,00"},
                  {"ENPDEP/Contributo", "1,89"},
                  {"ENPDEP/ContributoSospesoENPDEP", "1,89"}});
    EXPECT_FALSE(
        denuncia.select_node("V1_PeriodoPrecedente/Gestioni/GestPensionistica/AltraIndennita"))
        << prova::contenutoFile(fileSalvato_);
    passaLoSchema();
}

// The municipal clerk's March 2024 with an adjustment of his taxable base of 1,500.00: pension
// contribution 1,500.00 x 32.65 % = 489.75, credit contribution 1,500.00 x 0.35 % = 5.25, ENPDEP
// 1,500.00 x 0.09 % = 1.35; his February was adjusted by -200.00, pension -200.00 x 32.65 % =
// -65.30. Both lie in the tele_rpa record of each period's key; the file passes INPS's schema.
TEST_F(InvioFileFamiglie, ConguaglioImponibileDeiPeriodiDalRecordCompagno) {
    ASSERT_GT(base::MCopy("/usr/lav/idx/tele_rpa.*", "/usr/lav/0001"), 0);
    dipendentePubblico();
    periodoComunale("IC", {{"DM2_E0DATAINIZ", giorno(2024, 3, 1)},
                           {"DM2_E0DATAFINE", giorno(2024, 3, 31)},
                           {"DM2_E0TIPOIMP", "1"},
                           {"DM2_E0TIPOSERV4", "4"}});
    periodoComunale("IP", {{"DM2_E0DATAINIZ", giorno(2024, 2, 1)},
                           {"DM2_E0DATAFINE", giorno(2024, 2, 29)},
                           {"DM2_E0TIPOIMP", "1"},
                           {"DM2_E0TIPOSERV4", "4"},
                           {"DM2_E0CAUSAVAR", "1"},
                           {"DM2_E0CODALIQ", "1"}});
    const auto conguaglio = [this](const char* tipo, const Campi& dati) {
        Campi campi = {{"RPA_TIPO", tipo},       {"RPA_ANNO", "2024"},
                       {"RPA_MESE", "3"},        {"RPA_LAVORATORE", "BNCGNN80A01H501T"},
                       {"RPA_PROGRESSIVO", "1"}, {"RPA_PROGRESSIVO_2", "1"}};
        campi.insert(campi.end(), dati.begin(), dati.end());
        riga("tele_rpa", pds::tele_rpa::tracciato.numeroLayout, campi);
    };
    conguaglio("IC", {{"DM2_E0CONGUAGL", "1500"},
                      {"DM2_E0CONCONGPE", "489.75"},
                      {"DM2_CIMPCONCRE", "5.25"},
                      {"DM2_CONGENPDEP", "1.35"}});
    conguaglio("IP", {{"DM2_E0CONGUAGL", "-200"}, {"DM2_E0CONCONGPE", "-65.30"}});
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto denuncia = doc.document_element()
                              .select_node("Azienda/ListaPosPA/PosPA/D0_DenunciaIndividuale")
                              .node();
    ASSERT_TRUE(denuncia) << prova::contenutoFile(fileSalvato_);
    valoriAttesi(denuncia.child("E0_PeriodoNelMese").child("ConguaglioImponibile"),
                 {{"ImportoCong", "1500,00"},
                  {"ContribCongPens", "489,75"},
                  {"ContribCongCred", "5,25"},
                  {"ContribCongENPDEP", "1,35"}});
    const auto precedente = denuncia.child("V1_PeriodoPrecedente").child("ConguaglioImponibile");
    valoriAttesi(precedente, {{"ImportoCong", "-200,00"}, {"ContribCongPens", "-65,30"}});
    EXPECT_FALSE(precedente.child("ContribCongCred")) << prova::contenutoFile(fileSalvato_);
    passaLoSchema();
}

// The municipal clerk in service in March 2024 at two other administrations on secondment
// (kind of service "1"), and in his earlier period of February staff of another administration
// ("2"): both lie in the tele_rpa record of each period's key; the file passes INPS's schema.
TEST_F(InvioFileFamiglie, AltraAmministrazioneDeiPeriodiDalRecordCompagno) {
    ASSERT_GT(base::MCopy("/usr/lav/idx/tele_rpa.*", "/usr/lav/0001"), 0);
    dipendentePubblico();
    periodoComunale("IC", {{"DM2_E0DATAINIZ", giorno(2024, 3, 1)},
                           {"DM2_E0DATAFINE", giorno(2024, 3, 31)},
                           {"DM2_E0TIPOIMP", "1"},
                           {"DM2_E0TIPOSERV4", "4"}});
    periodoComunale("IP", {{"DM2_E0DATAINIZ", giorno(2024, 2, 1)},
                           {"DM2_E0DATAFINE", giorno(2024, 2, 29)},
                           {"DM2_E0TIPOIMP", "1"},
                           {"DM2_E0TIPOSERV4", "4"},
                           {"DM2_E0CAUSAVAR", "1"},
                           {"DM2_E0CODALIQ", "1"}});
    const auto altra = [this](const char* tipo, const Campi& dati) {
        Campi campi = {{"RPA_TIPO", tipo},       {"RPA_ANNO", "2024"},
                       {"RPA_MESE", "3"},        {"RPA_LAVORATORE", "BNCGNN80A01H501T"},
                       {"RPA_PROGRESSIVO", "1"}, {"RPA_PROGRESSIVO_2", "1"}};
        campi.insert(campi.end(), dati.begin(), dati.end());
        riga("tele_rpa", pds::tele_rpa::tracciato.numeroLayout, campi);
    };
    altra("IC", {{"DM2_STIPSER", "1"},
                 {"DM2_SCODFIS1", "80012345678"},
                 {"DM2_SPRGAZI1", "00001"},
                 {"DM2_SCODFIS2", "80087654321"},
                 {"DM2_SPRGAZI2", "00002"}});
    altra("IP", {{"DM2_DTIPSER", "2"}, {"DM2_DCODFIS", "80011112222"}, {"DM2_DPRGAZI", "00003"}});
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto denuncia = doc.document_element()
                              .select_node("Azienda/ListaPosPA/PosPA/D0_DenunciaIndividuale")
                              .node();
    ASSERT_TRUE(denuncia) << prova::contenutoFile(fileSalvato_);
    const auto servizio = denuncia
                              .select_node(
                                  "E0_PeriodoNelMese/InquadramentoLavPA/AltraAmministrazione/"
                                  "ServizioPressoAltraAmministrazione")
                              .node();
    ASSERT_TRUE(servizio) << prova::contenutoFile(fileSalvato_);
    EXPECT_STREQ(servizio.child_value("TipologiaServizio"), "1");
    const auto amministrazioni = servizio.select_nodes("Amministrazione");
    ASSERT_EQ(amministrazioni.size(), 2u);
    valoriAttesi(amministrazioni[0].node(),
                 {{"CFAzienda", "80012345678"}, {"PRGAZIENDA", "00001"}});
    valoriAttesi(amministrazioni[1].node(),
                 {{"CFAzienda", "80087654321"}, {"PRGAZIENDA", "00002"}});
    const auto dipendente = denuncia
                                .select_node(
                                    "V1_PeriodoPrecedente/InquadramentoLavPA/AltraAmministrazione/"
                                    "DipendenteAltraAmministrazione")
                                .node();
    ASSERT_TRUE(dipendente) << prova::contenutoFile(fileSalvato_);
    valoriAttesi(
        dipendente,
        {{"TipologiaServizio", "2"}, {"CFAzienda", "80011112222"}, {"PRGAZIENDA", "00003"}});
    passaLoSchema();
}

// The municipal clerk's supplementary pension fund positions, each in the tele_rpa record of its
// period's key: Perseo - Sirio (INPS fund code 2164, its one sub-fund 21641), worker and employer
// 1 % each of the pay the contributions are due on, and his whole severance pay (TFR 6.91 %).
class InvioFileFondoPA : public InvioFileFamiglie {
  protected:
    void SetUp() override {
        InvioFileFamiglie::SetUp();
        ASSERT_GT(base::MCopy("/usr/lav/idx/tele_rpa.*", "/usr/lav/0001"), 0);
        dipendentePubblico();
        periodoComunale("IC", {{"DM2_E0DATAINIZ", giorno(2024, 3, 1)},
                               {"DM2_E0DATAFINE", giorno(2024, 3, 31)},
                               {"DM2_E0TIPOIMP", "1"},
                               {"DM2_E0TIPOSERV4", "4"}});
        periodoComunale("IP", {{"DM2_E0DATAINIZ", giorno(2024, 2, 1)},
                               {"DM2_E0DATAFINE", giorno(2024, 2, 29)},
                               {"DM2_E0TIPOIMP", "1"},
                               {"DM2_E0TIPOSERV4", "4"},
                               {"DM2_E0CAUSAVAR", "1"},
                               {"DM2_E0CODALIQ", "1"}});
    }

    // The position of the period's record `progressivo` (the pay-date number of its key).
    void fondo(const char* tipo, int progressivo, const Campi& dati) {
        Campi campi = {
            {"RPA_TIPO", tipo},       {"RPA_ANNO", "2024"},
            {"RPA_MESE", "3"},        {"RPA_LAVORATORE", "BNCGNN80A01H501T"},
            {"RPA_PROGRESSIVO", "1"}, {"RPA_PROGRESSIVO_2", std::to_string(progressivo)}};
        campi.insert(campi.end(), dati.begin(), dati.end());
        riga("tele_rpa", pds::tele_rpa::tracciato.numeroLayout, campi);
    }

    // Perseo - Sirio, joined on 15 January 2024, contributions from February 2024, 1 % + 1 %
    // and the whole TFR; then the period's dates and amounts.
    static Campi perseoSirio(const Campi& dati) {
        Campi campi = {{"DM2_E1FONDOPENS", "2164"},
                       {"DM2_E1COMPARTO", "21641"},
                       {"DM2_E1DATSOTTOS", giorno(2024, 1, 15)},
                       {"DM2_FONDECAN", "2024"},
                       {"DM2_FONDECME", "2"},
                       {"DM2_E1ALICONTRD", "1"},
                       {"DM2_E1ALICONTRA", "1"},
                       {"DM2_FPCPERTFR", "100"},
                       {"DM2_E1CONGFISC", "N"},
                       {"DM2_CONVERNODIC", "N"}};
        campi.insert(campi.end(), dati.begin(), dati.end());
        return campi;
    }

    pugi::xml_node denuncia() {
        if (!doc_.load_file(fileSalvato_.c_str())) return {};
        return doc_.document_element()
            .select_node("Azienda/ListaPosPA/PosPA/D0_DenunciaIndividuale")
            .node();
    }

    pugi::xml_document doc_;
};

// March 2024 on 2,100.00: 2,100.00 x 1 % = 21.00 from the worker and 21.00 from the employer,
// TFR 2,100.00 x 6.91 % = 145.11. The earlier period, February's arrears of 300.00: 3.00 and 3.00,
// TFR 300.00 x 6.91 % = 20.73. One E1 each, after the month's periods, rates in thousandths (1 %
// is 1000, the whole TFR 100000), dates as dates; the marks "N" are not written.
TEST_F(InvioFileFondoPA, PosizioniDelMeseEDelPeriodoPrecedente) {
    fondo("IC", 1,
          perseoSirio({{"DM2_E1DATINIZIO", giorno(2024, 3, 1)},
                       {"DM2_E1DATFINE", giorno(2024, 3, 31)},
                       {"DM2_E1TOTRETR", "2100"},
                       {"DM2_E1CONTRLAV", "21"},
                       {"DM2_E1CONTRDAT", "21"},
                       {"DM2_E1VERSTFR", "145.11"}}));
    fondo("IP", 1,
          perseoSirio({{"DM2_E1DATINIZIO", giorno(2024, 2, 1)},
                       {"DM2_E1DATFINE", giorno(2024, 2, 29)},
                       {"DM2_E1TOTRETR", "300"},
                       {"DM2_E1CONTRLAV", "3"},
                       {"DM2_E1CONTRDAT", "3"},
                       {"DM2_E1VERSTFR", "20.73"}}));
    ASSERT_EQ(esegui(), InvioSalvato) << prova::contenutoFile(logErrori_);
    const auto d = denuncia();
    ASSERT_TRUE(d) << prova::contenutoFile(fileSalvato_);
    const auto posizioni = d.select_nodes("E1_FondoPensioneCompl/DatiPosContribIscritto");
    ASSERT_EQ(posizioni.size(), 2u) << prova::contenutoFile(fileSalvato_);
    struct Attesa {
        const char *inizio, *fine, *retribuzione, *contributo, *tfr;
    };
    const Attesa attese[] = {{"2024-03-01", "2024-03-31", "2100,00", "21,00", "145,11"},
                             {"2024-02-01", "2024-02-29", "300,00", "3,00", "20,73"}};
    for (std::size_t i = 0; i < 2; ++i) {
        const auto p = posizioni[i].node();
        const Attesa& a = attese[i];
        valoriAttesi(p, {{"CodFondo", "2164"},
                         {"Comparto", "21641"},
                         {"DataSottoscrizioneDomanda", "2024-01-15"},
                         {"AnnoMeseDecorrenzaContrib", "2024-02"},
                         {"DataInizioPeriodo", a.inizio},
                         {"DataFinePeriodo", a.fine},
                         {"AliquotaLav", "1000"},
                         {"AliquotaDL", "1000"},
                         {"PercTFR", "100000"},
                         {"RetribSoggettaAContrib", a.retribuzione},
                         {"ContribLav", a.contributo},
                         {"ContribDL", a.contributo},
                         {"VersTFRAPrevCompl", a.tfr}});
        EXPECT_FALSE(p.child("ConguaglioFiscale")) << i;
        EXPECT_FALSE(p.attribute("ContribVersNonDich")) << i;
        EXPECT_FALSE(p.child("Cessazione")) << i;
        EXPECT_FALSE(p.parent().child("ContribOmessiOIndebiti")) << i;
        EXPECT_FALSE(p.parent().child("AltroEnteVersante")) << i;
    }
    EXPECT_EQ(std::string(d.child("E1_FondoPensioneCompl").previous_sibling().name()),
              "E0_PeriodoNelMese");
    EXPECT_EQ(prova::contenutoFile(logErrori_), "");
    passaLoSchema();
}

// January 2024's contributions to the fund were not paid: 2,100.00 x 1 % = 21.00 from the worker
// and 21.00 from the employer, paid with March's; the damages are the legal interest of 2024
// (2.5 %) on the 42.00 for the two months from the due day, 16 February, to 16 April:
// 42.00 x 2.5 % x 2 / 12 = 0.175, 0.18. The fund is paid through another body, and the worker
// left the fund on 31 March (cessation code 001). He paid 1 % more of his own (2,100.00 x 1 % =
// 21.00), 50.00 to reinstate an advance he had taken, the one-off joining shares of 2.75 each,
// and contributions paid but not declared before are marked.
TEST_F(InvioFileFondoPA, ContributiOmessiAltroEnteECessazione) {
    fondo("IC", 1,
          perseoSirio({{"DM2_E1DATINIZIO", giorno(2024, 3, 1)},
                       {"DM2_E1DATFINE", giorno(2024, 3, 31)},
                       {"DM2_E1TOTRETR", "2100"},
                       {"DM2_E1CONTRLAV", "21"},
                       {"DM2_E1CONTRDAT", "21"},
                       {"DM2_E1DATASOSP", giorno(2024, 3, 31)},
                       {"DM2_E1TIPOCESS", "001"},
                       {"DM2_E1CONGFISC", "S"},
                       {"DM2_CONVERNODIC", "S"},
                       {"DM2_E1CONTRAGG", "21"},
                       {"DM2_E1QUOTREINT", "50"},
                       {"DM2_E1QUOTAFPCD", "2.75"},
                       {"DM2_E1QUOTAFPCA", "2.75"},
                       {"DM2_E1IVDATINIZ", giorno(2024, 1, 1)},
                       {"DM2_E1IVDATFINE", giorno(2024, 1, 31)},
                       {"DM2_E1IVCONTLAV", "21"},
                       {"DM2_E1IVCONTDAT", "21"},
                       {"DM2_E1IVIMPDANN", "0.18"},
                       {"DM2_E1ENVERCOFI", "80012345678"},
                       {"DM2_E1ENVERINPD", "00001"}}));
    ASSERT_EQ(esegui(), InvioSalvato) << prova::contenutoFile(logErrori_);
    const auto d = denuncia();
    ASSERT_TRUE(d) << prova::contenutoFile(fileSalvato_);
    const auto e1 = d.child("E1_FondoPensioneCompl");
    ASSERT_TRUE(e1) << prova::contenutoFile(fileSalvato_);
    valoriAttesi(e1, {{"DatiPosContribIscritto/Cessazione/DataCessazione", "2024-03-31"},
                      {"DatiPosContribIscritto/Cessazione/CodCessazione", "001"},
                      {"DatiPosContribIscritto/ConguaglioFiscale", "1"},
                      {"DatiPosContribIscritto/ContribAgg", "21,00"},
                      {"DatiPosContribIscritto/QuotaReintegrazione", "50,00"},
                      {"DatiPosContribIscritto/QuotaIscrizioneLav", "2,75"},
                      {"DatiPosContribIscritto/QuotaIscrizioneDL", "2,75"},
                      {"ContribOmessiOIndebiti/DataInizioPeriodo", "2024-01-01"},
                      {"ContribOmessiOIndebiti/DataFinePeriodo", "2024-01-31"},
                      {"ContribOmessiOIndebiti/ContribLav", "21,00"},
                      {"ContribOmessiOIndebiti/ImportoRifusioneDanno", "0,18"},
                      {"ContribOmessiOIndebiti/ContribDL", "21,00"},
                      {"AltroEnteVersante/CFAzienda", "80012345678"},
                      {"AltroEnteVersante/PRGAZIENDA", "00001"}});
    EXPECT_STREQ(e1.child("DatiPosContribIscritto").attribute("ContribVersNonDich").value(), "1");
    EXPECT_FALSE(e1.select_node("DatiPosContribIscritto/Cessazione/CodSospensione"));
    EXPECT_FALSE(e1.select_node("ContribOmessiOIndebiti/ImportoSanzione"));
    EXPECT_FALSE(e1.select_node("ContribOmessiOIndebiti/ContribIndebitoDL"));
    passaLoSchema();
}

// A position INPS would reject is not written, and the errors log says why: without its fund,
// without the first or the last day of its period, with a cessation not whole (its date and one
// code), omitted contributions without their period or with both kinds, another paying body
// without its tax code or progressive, or starting on the day of one already written. The
// month's whole position is written, and the file passes the schema.
TEST_F(InvioFileFondoPA, PosizioniIncompleteNonScritteESegnalate) {
    const Campi mese = {{"DM2_E1DATINIZIO", giorno(2024, 3, 1)},
                        {"DM2_E1DATFINE", giorno(2024, 3, 31)},
                        {"DM2_E1CONTRLAV", "21"}};
    const auto con = [&mese](const Campi& dati) {
        Campi campi = perseoSirio(mese);
        campi.insert(campi.end(), dati.begin(), dati.end());
        return campi;
    };
    fondo("IC", 1, perseoSirio(mese));
    const std::string marzo = giorno(2024, 3, 31);
    const std::pair<Campi, const char*> casi[] = {
        {{{"DM2_E1DATINIZIO", giorno(2024, 2, 1)},
          {"DM2_E1DATFINE", giorno(2024, 2, 29)},
          {"DM2_E1CONTRLAV", "3"}},
         "senza codice fondo (CodFondo)"},
        {perseoSirio({{"DM2_E1DATFINE", giorno(2024, 1, 31)}}),
         "senza data inizio periodo (DataInizioPeriodo)"},
        {perseoSirio({{"DM2_E1DATINIZIO", giorno(2024, 1, 1)}}),
         "senza data fine periodo (DataFinePeriodo)"},
        {con({{"DM2_E1TIPOCESS", "001"}}),
         "con codice di cessazione o sospensione senza data cessazione (Cessazione)"},
        {con({{"DM2_E1DATASOSP", marzo}, {"DM2_E1TIPOCESS", "001"}, {"DM2_E1MOTSOSP", "002"}}),
         "con codice di cessazione e codice di sospensione insieme (Cessazione)"},
        {con({{"DM2_E1DATASOSP", marzo}}),
         "con data cessazione senza codice di cessazione o sospensione (Cessazione)"},
        {con({{"DM2_E1IVDATINIZ", giorno(2024, 1, 1)}, {"DM2_E1IVCONTLAV", "21"}}),
         "con contributi omessi senza data inizio o fine periodo (ContribOmessiOIndebiti)"},
        {con({{"DM2_E1IVDATINIZ", giorno(2024, 1, 1)},
              {"DM2_E1IVDATFINE", giorno(2024, 1, 31)},
              {"DM2_E1IVCONTLAV", "21"},
              {"DM2_E1IVCONFPCL", "21"}}),
         "con contributi per mancato versamento e contributi indebitamente versati insieme "
         "(ContribOmessiOIndebiti)"},
        {con({{"DM2_E1ENVERCOFI", "80012345678"}}),
         "con altro ente versante senza codice fiscale o PRG azienda (AltroEnteVersante)"},
        {perseoSirio(mese), "con la data inizio periodo 01/03/2024 di un'altra posizione"},
    };
    int progressivo = 0;
    for (const auto& [dati, difetto] : casi)
        fondo("IP", ++progressivo, dati);
    // A period whose only data are the cleared check boxes has no position: nothing to tell.
    fondo("IP", ++progressivo, {{"DM2_E1CONGFISC", "N"}, {"DM2_CONVERNODIC", "N"}});
    ASSERT_EQ(esegui(), InvioSalvato) << prova::contenutoFile(logErrori_);
    const auto d = denuncia();
    ASSERT_TRUE(d) << prova::contenutoFile(fileSalvato_);
    const auto posizioni = d.select_nodes("E1_FondoPensioneCompl");
    ASSERT_EQ(posizioni.size(), 1u) << prova::contenutoFile(fileSalvato_);
    valoriAttesi(posizioni[0].node(), {{"DatiPosContribIscritto/DataInizioPeriodo", "2024-03-01"},
                                       {"DatiPosContribIscritto/ContribLav", "21,00"}});
    const std::string log = prova::contenutoFile(logErrori_);
    const std::string lavoratore =
        "lavoratore BNCGNN80A01H501T BIANCHI MARIO: fondo pensione "
        "complementare di un periodo precedente ";
    for (const auto& [dati, difetto] : casi)
        EXPECT_NE(log.find(lavoratore + difetto + ", E1_FondoPensioneCompl non esportato"),
                  std::string::npos)
            << difetto << "\n"
            << log;
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), std::ssize(casi)) << log;
    passaLoSchema();
}

// Rows 9 and 10, whose years lie where an employee's record keeps its selection: the month's row 9
// (December 2023) is declared under the month's period, and the earlier period declares its own
// rows 9 and 10 (February and January 2024), not the month's; the month's row 1 is not declared
// again under it.
TEST_F(InvioFileFamiglie, RecuperiDelPeriodoPrecedenteDaiSuoiDati) {
    schemaDiProva();
    dipendentePubblico();
    periodoComunale("IC", {{"DM2_E0DATAINIZ", giorno(2024, 3, 1)},
                           {"DM2_E0DATAFINE", giorno(2024, 3, 31)},
                           {"DM2_ANNORIF1", "2024"},
                           {"DM2_MESERIF1", "3"},
                           {"DM2_CODREC1", "48"},
                           {"DM2_IMPREC1", "126"},
                           {"DM2_ANNORIF9", "2023"},
                           {"DM2_MESERIF9", "12"},
                           {"DM2_CODREC9", "49"},
                           {"DM2_IMPREC9", "98.50"}});
    periodoComunale("IP", {{"DM2_E0DATAINIZ", giorno(2024, 2, 1)},
                           {"DM2_E0DATAFINE", giorno(2024, 2, 29)},
                           {"DM2_ANNORIF9", "2024"},
                           {"DM2_MESERIF9", "2"},
                           {"DM2_CODREC9", "48"},
                           {"DM2_ALTIMPRS9", "2100"},
                           {"DM2_IMPREC9", "126"},
                           {"DM2_ANNORIF10", "2024"},
                           {"DM2_MESERIF10", "1"},
                           {"DM2_CODREC10", "48"},
                           {"DM2_IMPREC10", "12.60"}});
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto denuncia =
        doc.document_element().select_node("Azienda/ListaPosPA/PosPA/D0_DenunciaIndividuale").node();
    ASSERT_TRUE(denuncia) << prova::contenutoFile(fileSalvato_);
    const auto mese = denuncia.select_nodes("E0_PeriodoNelMese/Gestioni/GestPensionistica/RecuperoSgravi");
    ASSERT_EQ(mese.size(), 2u) << prova::contenutoFile(fileSalvato_);
    EXPECT_STREQ(mese[1].node().child_value("AnnoRif"), "2023");
    const auto pensione = denuncia.select_node("V1_PeriodoPrecedente/Gestioni/GestPensionistica").node();
    const auto precedente = pensione.select_nodes("RecuperoSgravi");
    ASSERT_EQ(precedente.size(), 2u) << prova::contenutoFile(fileSalvato_);
    valoriAttesi(precedente[0].node(), {{"AnnoRif", "2024"},
                                        {"MeseRif", "2"},
                                        {"CodiceRecupero", "48"},
                                        {"AltroImponibile", "2100,00"},
                                        {"Importo", "126,00"}});
    valoriAttesi(precedente[1].node(),
                 {{"AnnoRif", "2024"}, {"MeseRif", "1"}, {"Importo", "12,60"}});
    frammentoPassaLoSchema(pensione.parent());
}

// February 2024 of the municipal clerk declared again in March, after a labour court's ruling of
// 12 February 2024 (no. 345/2024, register RG 1122/2023, Rome) granted him 160.00 more a month:
// the period replaces the one sent (causal "5") by reason of a ruling (code 3), at the accrual
// rate (code "1"). Its pay for the pension fund (code 2) is 2,100.00 + 160.00 = 2,260.00, at
// 32.65 % = 737.89 (8.85 % = 200.01 his, 23.80 % = 537.88 the body's). The act's identifier is its
// number when no code of INPS's list is given; the whole file passes INPS's schema.
TEST_F(InvioFileFamiglie, PeriodoPrecedenteSostituitoDaSentenza) {
    dipendentePubblico();
    periodoComunale("IC", {{"DM2_E0DATAINIZ", giorno(2024, 3, 1)},
                           {"DM2_E0DATAFINE", giorno(2024, 3, 31)},
                           {"DM2_E0TIPOIMP", "1"},
                           {"DM2_E0TIPOSERV4", "4"}});
    periodoComunale("IP", {{"DM2_E0DATAINIZ", giorno(2024, 2, 1)},
                           {"DM2_E0DATAFINE", giorno(2024, 2, 29)},
                           {"DM2_E0TIPOIMP", "1"},
                           {"DM2_E0TIPOSERV4", "4"},
                           {"DM2_E0IMPPENS", "2260"},
                           {"DM2_E0CONTRPENS", "737.89"},
                           {"DM2_E0CAUSAVAR", "5"},
                           {"DM2_E0CODALIQ", "1"},
                           {"DM2_MOTUTICOD", "3"},
                           {"DM2_MOTUTIDAT", giorno(2024, 2, 12)},
                           {"DM2_MOTUTIATT", "345/2024"},
                           {"DM2_MOTUTIREG", "RG1122/23"},
                           {"DM2_MOTUTIORG", "1"},
                           {"DM2_MOTUTISED", "ROMA"}});
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto periodo =
        doc.document_element()
            .select_node("Azienda/ListaPosPA/PosPA/D0_DenunciaIndividuale/V1_PeriodoPrecedente")
            .node();
    ASSERT_TRUE(periodo) << prova::contenutoFile(fileSalvato_);
    EXPECT_STREQ(periodo.attribute("CausaleVariazione").value(), "5");
    EXPECT_STREQ(periodo.attribute("CodMotivoUtilizzo").value(), "3");
    valoriAttesi(periodo, {{"Aliquota", "1"},
                           {"GiornoInizio", "2024-02-01"},
                           {"Gestioni/GestPensionistica/Imponibile", "2260,00"},
                           {"Gestioni/GestPensionistica/Contributo", "737,89"},
                           {"DescrMotivoUtilizzo/DataAtto", "2024-02-12"},
                           {"DescrMotivoUtilizzo/IdentAtto", "345/2024"},
                           {"DescrMotivoUtilizzo/NumeroRegistro", "RG1122/23"},
                           {"DescrMotivoUtilizzo/CodOrgano", "1"},
                           {"DescrMotivoUtilizzo/SedeGeograficaOrgano", "ROMA"}});
    passaLoSchema();
}

// The act's identifier of INPS's list wins over the act's number ("2": the thirteenth month's pay
// of a worker who moved from TFS to TFR during the year), and a period declared again with no
// act at all (causal "2", arrears never declared) has no act's description.
TEST_F(InvioFileFamiglie, IdentificativoDellAttoDelPeriodoPrecedente) {
    dipendentePubblico();
    periodoComunale(
        "IC", {{"DM2_E0DATAINIZ", giorno(2024, 3, 1)}, {"DM2_E0DATAFINE", giorno(2024, 3, 31)}});
    periodoComunale("IP", {{"DM2_E0DATAINIZ", giorno(2024, 1, 1)},
                           {"DM2_E0DATAFINE", giorno(2024, 1, 31)},
                           {"DM2_E0CAUSAVAR", "5"},
                           {"DM2_IDENTATTO", "2"},
                           {"DM2_MOTUTIATT", "88/2024"}});
    periodoComunale("IP", {{"TRDATRET", "2"},
                           {"DM2_E0DATAINIZ", giorno(2024, 2, 1)},
                           {"DM2_E0DATAFINE", giorno(2024, 2, 29)},
                           {"DM2_E0CAUSAVAR", "2"}});
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto periodi = doc.document_element().select_nodes(
        "Azienda/ListaPosPA/PosPA/D0_DenunciaIndividuale/V1_PeriodoPrecedente");
    ASSERT_EQ(periodi.size(), 2u) << prova::contenutoFile(fileSalvato_);
    EXPECT_STREQ(
        periodi[0].node().select_node("DescrMotivoUtilizzo/IdentAtto").node().child_value(), "2");
    EXPECT_STREQ(periodi[1].node().attribute("CausaleVariazione").value(), "2");
    EXPECT_FALSE(periodi[1].node().child("DescrMotivoUtilizzo"));
    EXPECT_FALSE(periodi[1].node().attribute("CodMotivoUtilizzo"));
    passaLoSchema();
}

// The public body's list varies one already sent and names the MEF paying body: "TipoListaPosPA"
// "1" and "EnteVersanteMEF" with its tax code and progressive (a list without the flag has no
// kind, as the other lists' tests show); the file passes INPS's schema.
TEST_F(InvioFileFamiglie, DenunciaDiVariazioneEdEnteVersanteMef) {
    dipendentePubblico();
    {
        toolbox::AISArchivio arc;
        ASSERT_TRUE(arc.OpenTable("/usr/lav/base/atele", 3, 2));
        auto r = pds_.RecordVuoto(3);
        r->ImpostaNumeroArchivio(arc.NumeroArchivio());
        chiaveAtele(*r, 1, "");
        for (const auto& [campo, valore] :
             {std::pair{"AT_CODICE_ANAGRAFICO", "00100"},
              std::pair{"AT_CODICE_ANAGRAFICO_2", "058091"}, std::pair{"ATPRGAZIENDA", "00001"},
              std::pair{"ATCFRAPPFIRM", "RSSMRA80A01H501U"}, std::pair{"AT_DMADENVAR", "S"},
              std::pair{"AT_MEFCODFIS", "80415740580"}, std::pair{"AT_MEFPRGAZI", "00003"}})
            ASSERT_TRUE(r->Campo(campo)->ImpostaValore(valore)) << campo;
        ASSERT_EQ(r->Save(1), 0);
    }
    periodoComunale(
        "IC", {{"DM2_E0DATAINIZ", giorno(2024, 3, 1)}, {"DM2_E0DATAFINE", giorno(2024, 3, 31)}});
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto lista = doc.document_element().select_node("Azienda/ListaPosPA").node();
    ASSERT_TRUE(lista) << prova::contenutoFile(fileSalvato_);
    EXPECT_STREQ(lista.attribute("TipoListaPosPA").value(), "1");
    valoriAttesi(lista, {{"EnteVersanteMEF/CFAzienda", "80415740580"},
                         {"EnteVersanteMEF/PRGAZIENDA", "00003"}});
    passaLoSchema();
}

// A MEF paying body with only its tax code or only its progressive is no body INPS's schema
// accepts: the list is written without it, and the file passes the schema.
class InvioFileMefIncompleto
    : public InvioFileFamiglie,
      public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(InvioFileMefIncompleto, EnteVersanteMefLasciatoFuori) {
    dipendentePubblico();
    {
        toolbox::AISArchivio arc;
        ASSERT_TRUE(arc.OpenTable("/usr/lav/base/atele", 3, 2));
        auto r = pds_.RecordVuoto(3);
        r->ImpostaNumeroArchivio(arc.NumeroArchivio());
        chiaveAtele(*r, 1, "");
        for (const auto& [campo, valore] :
             {std::pair{"AT_CODICE_ANAGRAFICO", "00100"},
              std::pair{"AT_CODICE_ANAGRAFICO_2", "058091"}, std::pair{"ATPRGAZIENDA", "00001"},
              std::pair{"ATCFRAPPFIRM", "RSSMRA80A01H501U"}, GetParam()})
            ASSERT_TRUE(r->Campo(campo)->ImpostaValore(valore)) << campo;
        ASSERT_EQ(r->Save(1), 0);
    }
    periodoComunale(
        "IC", {{"DM2_E0DATAINIZ", giorno(2024, 3, 1)}, {"DM2_E0DATAFINE", giorno(2024, 3, 31)}});
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto lista = doc.document_element().select_node("Azienda/ListaPosPA").node();
    ASSERT_TRUE(lista) << prova::contenutoFile(fileSalvato_);
    EXPECT_FALSE(lista.child("EnteVersanteMEF")) << prova::contenutoFile(fileSalvato_);
    passaLoSchema();
}

INSTANTIATE_TEST_SUITE_P(SoloUnCampo, InvioFileMefIncompleto,
                         ::testing::Values(std::pair{"AT_MEFCODFIS", "80415740580"},
                                           std::pair{"AT_MEFPRGAZI", "00003"}),
                         [](const auto& info) { return std::string(info.param.first); });

// A municipal executive without contributions before 1996 (post-1995 regime: his pension base is
// capped by the L. 335/95 ceiling, 119,650.00 for 2024) had 111,010.00 of pension base in January
// and February 2024 (two monthly pays of 9,000.00 and 93,010.00 of result pay); his March pay of
// 9,000.00 is within the ceiling for 119,650.00 - 111,010.00 = 8,640.00, which the pension fund
// (code 2) takes at 32.65 % = 2,820.96 (8.85 % = 764.64 his, 23.80 % = 2,056.32 the body's), and
// above it for 360.00, declared as the pension base above the ceiling. The other amounts above
// the ceiling are empty and left out; the whole file passes INPS's schema.
TEST_F(InvioFileFamiglie, ImponibileEccedenteIlMassimaleDelDirigenteComunale) {
    dipendentePubblico();
    periodoPubblico("IC", {{"DM2_E0DATAINIZ", giorno(2024, 3, 1)},
                           {"DM2_E0DATAFINE", giorno(2024, 3, 31)},
                           {"DM2_E0TIPOIMP", "1"},
                           {"DM2_E0TIPOSERV4", "4"},
                           {"DM2_E0CASSAPENS", "2"},
                           {"DM2_E0IMPPENS", "8640"},
                           {"DM2_E0CONTRPENS", "2820.96"},
                           {"DM2_GPIMPECCMAS", "360"}});
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto gestioni =
        doc.document_element()
            .select_node(
                "Azienda/ListaPosPA/PosPA/D0_DenunciaIndividuale/E0_PeriodoNelMese/Gestioni")
            .node();
    ASSERT_TRUE(gestioni) << prova::contenutoFile(fileSalvato_);
    valoriAttesi(gestioni, {{"GestPensionistica/Imponibile", "8640,00"},
                            {"GestPensionistica/Contributo", "2820,96"},
                            {"GestPensionistica/ImponibileEccMass", "360,00"}});
    EXPECT_FALSE(gestioni.child("GestPrevidenziale"));
    EXPECT_FALSE(gestioni.child("GestCredito"));
    passaLoSchema();
}

// The flight allowance's arrears declared in June 2014 for January and March 2014 (groups 1 and
// 3; group 2 has no year): two elements in the groups' order, the already-declared flag "N" when
// blank, the amount in whole euros; the month's element passes INPS's schema.
TEST_F(InvioFileFamiglie, ArretratiDellIndennitaDiVolo) {
    opzioni_->Campo("TMPANNO")->ImpostaIntero(2014);
    opzioni_->Campo("TMPMESE")->ImpostaIntero(6);
    opzioni_->Campo("TMPALMES")->ImpostaIntero(6);
    {
        toolbox::AISArchivio arc;
        ASSERT_TRUE(arc.OpenTable("/usr/lav/base/atele", 3, 2));
        auto r = pds_.RecordVuoto(3);
        r->ImpostaNumeroArchivio(arc.NumeroArchivio());
        for (const auto& [campo, valore] : {std::pair{"ATTR", "A"}, std::pair{"ATANNO", "2014"},
                                            std::pair{"ATMESE", "6"}, std::pair{"ATCODAZI", "1"},
                                            std::pair{"ATMATRINPS", "1111111111"}})
            ASSERT_TRUE(r->Campo(campo)->ImpostaValore(valore)) << campo;
        ASSERT_EQ(r->Save(1), 0);
    }
    scheda(1, "PLTMRA70A01H501I", true);
    const auto chiave = [](const char* prefisso, const char* tipo, Campi campi) {
        const std::string p(prefisso);
        Campi k = {{p + "TR_PER", tipo},          {p + "ANNO", "2014"}, {p + "MESE", "6"},
                   {p + "MATRINPS", "1111111111"}, {p + "CFDIP", "PLTMRA70A01H501I"},
                   {p + "NUMELE", "1"}};
        if (p != "MT") k.emplace_back(p + "DATRET", "1");
        k.insert(k.end(), campi.begin(), campi.end());
        return k;
    };
    riga("mtele", 4,
         chiave("MT", "DC",
                {{"MTCOGN", "PILOTI"},
                 {"MTNOME", "MARIO"},
                 {"MT_TIPO_LAVORATORE", "2"},
                 {"MTDQUAL2", "F"},
                 {"MT_TEMPO_DETERMINATO", "I"},
                 {"MTDTIPCON", "00"}}));
    riga("tele_r", 5,
         chiave("TR", "RC",
                {{"TRUNIQUASEL", "1"},
                 {"TRRIMPONIB_C", "4200"},
                 {"TRRGGRETR", "26"},
                 {"TRPROSET1", "23"},
                 {"TRTIPCOP1", "X"}}));
    riga("tele_p", 6,
         chiave("TP", "PC",
                {{"TPINDVOLANNO1", "2014"},
                 {"TPINDVOLMESE1", "1"},
                 {"TPINDVOLIMP1", "412.60"},
                 {"TPINDVOLREC1", "38.20"},
                 {"TPINDVOLMESE2", "2"},
                 {"TPINDVOLIMP2", "99.00"},
                 {"TPINDVOLANNO3", "2014"},
                 {"TPINDVOLMESE3", "3"},
                 {"TPINDVOLDICH3", "S"},
                 {"TPINDVOLIMP3", "380.00"}}));
    ASSERT_EQ(esegui(), InvioSalvato);

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto volo = doc.document_element()
                          .select_node("Azienda/PosContributiva/DenunciaIndividuale/"
                                       "DatiRetributivi/DatiParticolari/IndVolo50PerCento")
                          .node();
    ASSERT_TRUE(volo) << prova::contenutoFile(fileSalvato_);
    const auto mesi = volo.select_nodes("IndVolo50PerCentoArr");
    ASSERT_EQ(mesi.size(), 2u);
    const auto primo = mesi[0].node();
    EXPECT_STREQ(primo.child_value("AnnoMeseIndVoloArr"), "2014-01");
    EXPECT_STREQ(primo.child_value("IndVoloGiaDichiarata"), "N");
    EXPECT_STREQ(primo.child_value("ImportoIndVoloArr"), "413");
    EXPECT_STREQ(primo.child_value("RecContribIndVoloArr"), "38,20");
    const auto secondo = mesi[1].node();
    EXPECT_STREQ(secondo.child_value("AnnoMeseIndVoloArr"), "2014-03");
    EXPECT_STREQ(secondo.child_value("IndVoloGiaDichiarata"), "S");
    EXPECT_STREQ(secondo.child_value("ImportoIndVoloArr"), "380");
    EXPECT_FALSE(secondo.child("RecContribIndVoloArr"));
    frammentoPassaLoSchema(volo);
    passaLoSchema();
}

}  // namespace
}  // namespace kal::desk

namespace kal::desk {
namespace {

// The file run with the product's map over company 1 of March 2024: the worker's data entered in
// the declarations editor (telephones, pay type, hourly divisor, daily and equivalent hours, hourly
// parental leave, citizenship, post-1995 regime, the classification after a change within the
// month) and the company's supplementary-fund rows reach the file from the fields that hold them,
// and the file passes INPS's schema.
class InvioDatiEditore : public InvioFileFamiglie {
  protected:
    static constexpr const char* MATRICOLA = "1111111111";
    static constexpr const char* CF = "RSSMRA80A01H501U";

    void SetUp() override {
        InvioFileFamiglie::SetUp();
        if (HasFatalFailure()) return;
        // The position's company record, with the company declaration the monthly computation
        // stored: one worker, one declaration, the debit of his contribution.
        posizione(1, MATRICOLA);
        datiCalcolati(1, MATRICOLA, 1, 1, 1, "690", "");
        // The worker in the company's registry, picked in the wizard.
        scheda(1, CF, true);
        // His pay data of the month: 2,150.00 taxable, 26 days, 690.15 of contribution.
        riga("tele_r", 5,
             chiaveLavoratore("TR", "RC",
                              {{"TRUNIQUASEL", "1"},
                               {"TRRTIPLAV", "00"},
                               {"TRRIMPONIB_C", "2150"},
                               {"TR_CONTRIBUTO", "690.15"},
                               {"TRRGGRETR", "26"},
                               {"TRRGIOCON", "26"}}));
        riga("tele_p", 6, chiaveLavoratore("TP", "PC", {}));
    }

    // The key of a worker's record of March 2024 under the archive's prefix, then `campi`.
    static Campi chiaveLavoratore(const std::string& prefisso, const char* tipo, Campi campi) {
        Campi tutti = {{prefisso + "TR_PER", tipo}, {prefisso + "ANNO", "2024"},
                       {prefisso + "MESE", "3"},    {prefisso + "MATRINPS", MATRICOLA},
                       {prefisso + "CFDIP", CF},    {prefisso + "NUMELE", "1"},
                       {prefisso + "DATRET", "1"}};
        tutti.insert(tutti.end(), campi.begin(), campi.end());
        return tutti;
    }

    // The worker's record of the month: an office worker, full-time, open-ended, with `campi`.
    void lavoratore(Campi campi) {
        Campi tutti = {{"MTTR_PER", "DC"},
                       {"MTANNO", "2024"},
                       {"MTMESE", "3"},
                       {"MTMATRINPS", MATRICOLA},
                       {"MTCFDIP", CF},
                       {"MTNUMELE", "1"},
                       {"MTCOGN", "ROSSI"},
                       {"MTNOME", "MARIO"},
                       {"MT_TIPO_LAVORATORE", "2"},
                       {"MTDQUAL2", "F"},
                       {"MT_TEMPO_DETERMINATO", "I"},
                       {"MTDTIPCON", "00"},
                       {"MTDCODCONTR4", "H011"}};
        tutti.insert(tutti.end(), campi.begin(), campi.end());
        riga("mtele", 4, tutti);
    }

    // One supplementary-fund row of the position's month: "A" joined, "R" left.
    void fondo(int progressivo, const char* tipo, const char* codice, const char* lavoratori) {
        rigaAziendale(
            1, "FI", progressivo, MATRICOLA,
            {{"TDAFONINTTIP", tipo}, {"TDAFONINTCOD", codice}, {"TDAFONINTDIP", lavoratori}});
    }

    // Runs the file and answers the position's element of it.
    pugi::xml_node posizioneNelFile() {
        EXPECT_EQ(esegui(), InvioSalvato);
        EXPECT_TRUE(documento_.load_file(fileSalvato_.c_str())) << fileSalvato_;
        return documento_.document_element().select_node("Azienda/PosContributiva").node();
    }

    pugi::xml_document documento_;
};

TEST_F(InvioDatiEditore, DatiDelLavoratoreDaiLoroCampi) {
    lavoratore({{"MTDTELCELL", "333/123.4567"},
                {"MTDTELABIT", "06 1234 567"},
                {"MTDTIPPAG", "M"},
                {"MTDDIVORACON", "17333"},
                {"MTDORAGMCON", "8"},
                {"MTTIPCONGEHH", "C"},
                {"MTDMORESGL", "7.5"},
                {"MTCITTAD", "000"},
                {"MTREGPOST95", "S"},
                {"MTDQUAL1_V", "1"},
                {"MTDQUAL2_V", "F"},
                {"MTDQUAL3_V", "I"},
                {"MTDTIPCON_V", "00"}});
    const auto posizione = posizioneNelFile();
    const auto d = posizione.child("DenunciaIndividuale");
    ASSERT_TRUE(d);
    EXPECT_STREQ(d.child("RecapitiLav").child_value("CellLav"), "3331234567");
    EXPECT_STREQ(d.child("RecapitiLav").child_value("TelLav"), "061234567");
    EXPECT_STREQ(d.child_value("TipoPaga"), "M");
    EXPECT_STREQ(d.child_value("DivisoreOrarioContr"), "17333");
    EXPECT_STREQ(d.child_value("OrarioGiornMedioContrattuale"), "800");
    EXPECT_STREQ(d.child_value("TipoApplCongedoParOre"), "C");
    EXPECT_STREQ(d.child_value("MonteOreGiornEquivalente"), "750");
    EXPECT_STREQ(d.child_value("Cittadinanza"), "000");
    EXPECT_STREQ(d.child_value("RegimePost95"), "S");
    EXPECT_STREQ(d.child("InquadramentoLavVariaz").child_value("Qualifica1"), "1");
    EXPECT_STREQ(d.child("InquadramentoLavVariaz").child_value("TipoContribuzione"), "00");
    passaLoSchema();
}

// Without the editor's data: no contacts, no daily hours, no classification change, and the
// post-1995 regime declared "N" as from 2015.
TEST_F(InvioDatiEditore, SenzaDatiDellEditore) {
    lavoratore({});
    const auto d = posizioneNelFile().child("DenunciaIndividuale");
    ASSERT_TRUE(d);
    for (const char* assente :
         {"RecapitiLav", "TipoPaga", "DivisoreOrarioContr", "OrarioGiornMedioContrattuale",
          "MonteOreGiornEquivalente", "InquadramentoLavVariaz", "Cittadinanza"})
        EXPECT_FALSE(d.child(assente)) << assente;
    EXPECT_STREQ(d.child_value("RegimePost95"), "N");
    passaLoSchema();
}

// The post-1995 regime is the byte where the monthly computation writes the master's "Massimale
// L.335/95" option: a worker whose computed record holds "S" there is declared "S" though the
// editor's block of his record holds nothing (a blank byte is declared "N", as above).
TEST_F(InvioDatiEditore, RegimePost95DalCalcoloMensile) {
    lavoratore({{"MT_209", "S"}});
    EXPECT_STREQ(posizioneNelFile().child("DenunciaIndividuale").child_value("RegimePost95"), "S");
}

// Three rows of joined funds give the two the schema allows; a left fund gives its code.
TEST_F(InvioDatiEditore, FondiInterprofessionaliDelleRighe) {
    lavoratore({});
    fondo(1, "A", "FIMA", "12");
    fondo(2, "R", "FOND", "");
    fondo(3, "A", "FITE", "3");
    fondo(4, "A", "FIPR", "1");
    const auto fondi = posizioneNelFile().child("DenunciaAziendale").child("FondoInterprof");
    ASSERT_TRUE(fondi);
    const auto adesioni = fondi.select_nodes("Adesione");
    ASSERT_EQ(adesioni.size(), 2u);
    EXPECT_STREQ(adesioni[0].node().child_value("CodFondo"), "FIMA");
    EXPECT_STREQ(adesioni[0].node().child_value("NumDip"), "12");
    EXPECT_STREQ(adesioni[1].node().child_value("CodFondo"), "FITE");
    EXPECT_STREQ(fondi.child_value("Revoca"), "FOND");
    passaLoSchema();
}

}  // namespace
}  // namespace kal::desk

namespace kal::desk {
namespace {

// The engine's merge of a worker's UniEmens-CIG weeks, as the file run asks it: the key it was
// given, and one week with its CIG codes for the elements of the key that the test filed.
std::vector<std::string> chiaviUnite;
int32_t unisciSettimaneProva(int32_t, char* elemento) {
    namespace ur = pds::unicig_r;
    chiaviUnite.emplace_back(pds::testo(elemento, ur::UR_TIPO));
    if (pds::testo(elemento, ur::UR_LAVORATORE) != "RSSMRA80A01H501U" &&
        pds::testo(elemento, ur::UR_LAVORATORE) != "BNCLGU80A01H501A")
        return 0;
    pds::setIntero(elemento, ur::UR_SETTIMANA_NUMERO, 11);
    pds::setTesto(elemento, ur::UR_SETTIMANA_TIPO, "X");
    pds::setTesto(elemento, ur::UR_SETTIMANA_EVENTI, "CGO");
    return 1;
}

class InvioFileUniemensCig : public InvioFileFamiglie {
  protected:
    void SetUp() override {
        InvioFileFamiglie::SetUp();
        for (const char* nome : {"unicig_r", "unicigrv"})
            ASSERT_GT(base::MCopy((std::string("/usr/lav/idx/") + nome + ".*").c_str(),
                                  "/usr/lav/0001"),
                      0)
                << nome;
        nomeLavoratori_ = "MARIO";
        routine_.UniemensCig_fnMergeSettimaneW32 = &unisciSettimaneProva;
        impostaRoutineMotore(&routine_);
        chiaviUnite.clear();
        opzioni_->Campo("TMPQUAL")->ImpostaValore("41");
    }
    void TearDown() override { impostaRoutineMotore(nullptr); }

    static Campi chiave(const char* prefisso, const char* tipo, const char* cf, int mese) {
        const std::string p(prefisso);
        return {{p + "TR_PER", tipo},          {p + "ANNO", "2024"},
                {p + "MESE", std::to_string(mese)}, {p + "MATRINPS", "1111111111"},
                {p + "CFDIP", cf},             {p + "NUMELE", "1"},
                {p + "DATRET", "1"}};
    }
    // A UniEmens-CIG element with its direct payment, filed under the month given.
    void elemento(const char* tipo, const char* cf, int mese, const char* iban) {
        riga("unicig_r", 37,
             {{"UR_TIPO", tipo},
              {"UR_ANNO", "2024"},
              {"UR_MESE", std::to_string(mese)},
              {"UR_POSIZIONE", "1111111111"},
              {"UR_LAVORATORE", cf},
              {"UR_PROGRESSIVO", "1"},
              {"UR_PROGRESSIVO_2", "1"},
              {"UR_PROGRESSIVO_3", "1"},
              {"TUCTIPO", "A"},
              {"TUCIDENT", "0120240000000007"},
              {"TUCIBAN", iban},
              {"TUCDETLAV", "S"}});
    }
    RoutineMotore routine_;
};

// The UniEmens-CIG flow writes its own root with the workers that have UniEmens-CIG elements:
// ROSSI's are filed under March, BIANCHI's under April (the month after his pay data); VERDI has
// none and is left out. Each event is a direct payment; the weeks are the merged ones; the sent
// flag set is the UniEmens-CIG one, of the month the elements were filed under, and a month
// without the worker's record marks nothing.
TEST_F(InvioFileUniemensCig, LavoratoriConElementiSottoLaLoroRadice) {
    posizione(1, "1111111111");
    lavoratori(1, {{"DC", "1111111111", "RSSMRA80A01H501U", "ROSSI"},
                   {"DC", "1111111111", "BNCLGU80A01H501A", "BIANCHI"},
                   {"DC", "1111111111", "VRDGPP80A01H501U", "VERDI"}});
    for (const char* cf : {"RSSMRA80A01H501U", "BNCLGU80A01H501A", "VRDGPP80A01H501U"}) {
        auto campi = chiave("TR", "RC", cf, 3);
        campi.insert(campi.end(), {{"TRUNIQUASEL", "1"}, {"TRRIMPONIB_C", "1500"},
                                   {"TRRGGRETR", "26"}});
        riga("tele_r", 5, campi);
        riga("tele_p", 6, chiave("TP", "PC", cf, 3));
    }
    elemento("UC", "RSSMRA80A01H501U", 3, "IT60X0542811101000000123456");
    elemento("UP", "BNCLGU80A01H501A", 4, "IT02L1234512345123456789012");
    ASSERT_EQ(esegui(), InvioSalvato);

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    auto radice = doc.document_element();
    EXPECT_STREQ(radice.name(), "UniemensCig");
    const auto individuali = radice.select_nodes("Azienda/PosContributiva/DenunciaIndividuale");
    ASSERT_EQ(individuali.size(), 2u) << prova::contenutoFile(fileSalvato_);
    EXPECT_STREQ(individuali[0].node().child_value("CFLavoratore"), "RSSMRA80A01H501U");
    EXPECT_STREQ(individuali[1].node().child_value("CFLavoratore"), "BNCLGU80A01H501A");
    for (const auto& i : individuali) {
        const auto dati = i.node().child("DatiRetributivi");
        const auto evento = dati.select_node("GestioneEventiCIG/EventoCIG").node();
        ASSERT_TRUE(evento) << prova::contenutoFile(fileSalvato_);
        EXPECT_STREQ(evento.child_value("IdentEventoCIG"), "0120240000000007");
        EXPECT_TRUE(evento.child("PagDiretto"));
        EXPECT_STREQ(dati.select_node("Settimana/IdSettimana").node().child_value(), "11");
        EXPECT_TRUE(i.node().child("MesePrecedente").empty());
    }
    EXPECT_STREQ(individuali[0]
                     .node()
                     .select_node("DatiRetributivi/GestioneEventiCIG/EventoCIG/PagDiretto/IBAN")
                     .node()
                     .child_value(),
                 "IT60X0542811101000000123456");

    EXPECT_EQ(inviato(1, 4, "DC", "1111111111", "RSSMRA80A01H501U", "MTUCIGINVIATO"), "S");
    EXPECT_EQ(inviato(1, 4, "DC", "1111111111", "RSSMRA80A01H501U", "MTINVIATO"), "");
    // BIANCHI's April has no record of his: nothing marked, no failure told.
    EXPECT_EQ(inviato(1, 4, "DC", "1111111111", "BNCLGU80A01H501A", "MTUCIGINVIATO"), "");
    EXPECT_EQ(inviato(1, 4, "DC", "1111111111", "VRDGPP80A01H501U", "MTUCIGINVIATO"), "");

    // The content under the flow's root is the monthly declaration's: with the monthly root it
    // passes INPS's schema.
    radice.set_name("DenunceMensili");
    const std::string copia = radice_.dati() + "/uniemens_cig_come_mensile.xml";
    ASSERT_TRUE(doc.save_file(copia.c_str()));
    prova::filePassaLoSchemaUniemens(copia);
}

// Sent under the April record of the worker: the next run with "TMPINTES" "N" leaves him out.
TEST_F(InvioFileUniemensCig, GiaInviatoNelMeseDegliElementi) {
    posizione(1, "1111111111");
    lavoratori(1, {{"DC", "1111111111", "BNCLGU80A01H501A", "BIANCHI"}});
    {
        toolbox::AISArchivio arc;
        ASSERT_TRUE(arc.OpenTable("/usr/lav/0001/mtele", 3, 2));
        auto r = pds_.RecordVuoto(4);
        r->ImpostaNumeroArchivio(arc.NumeroArchivio());
        for (const auto& [campo, valore] : chiave("MT", "DC", "BNCLGU80A01H501A", 4))
            if (r->Campo(campo) != nullptr) r->Campo(campo)->ImpostaValore(valore);
        ASSERT_EQ(r->Save(1), 0);
    }
    auto campi = chiave("TR", "RC", "BNCLGU80A01H501A", 3);
    campi.insert(campi.end(), {{"TRUNIQUASEL", "1"}, {"TRRGGRETR", "26"}});
    riga("tele_r", 5, campi);
    riga("tele_p", 6, chiave("TP", "PC", "BNCLGU80A01H501A", 3));
    elemento("UP", "BNCLGU80A01H501A", 4, "IT02L1234512345123456789012");
    opzioni_->Campo("TMPINTES")->ImpostaValore("N");
    ASSERT_EQ(esegui(), InvioSalvato);
    toolbox::AISArchivio arc;
    ASSERT_TRUE(arc.OpenTable("/usr/lav/0001/mtele", 1, 1));
    auto aprile = pds_.RecordVuoto(4);
    aprile->ImpostaNumeroArchivio(arc.NumeroArchivio());
    for (const auto& [campo, valore] : chiave("MT", "DC", "BNCLGU80A01H501A", 4))
        if (aprile->Campo(campo) != nullptr) aprile->Campo(campo)->ImpostaValore(valore);
    ASSERT_EQ(aprile->Refresh(), 0);
    EXPECT_EQ(aprile->Campo("MTUCIGINVIATO")->Valore(), "S");
    EXPECT_EQ(inviato(1, 4, "DC", "1111111111", "BNCLGU80A01H501A", "MTUCIGINVIATO"), "");
    EXPECT_EQ(esegui(), InvioNienteDaEsportare);
}

// Two file runs of one installation at once: they would share the work folder's lists and
// partial file. A second run started while the first is still at work (its report shown, its
// file saved and its workers marked) is refused with its message before it reads or writes
// anything, and the first run's file is whole, equal to the one a lone run writes.
TEST_F(InvioFile, UnSecondoInvioDellInstallazioneRifiutatoMentreIlPrimoLavora) {
    ditte({1});
    posizione(1, "1111111111");
    lavoratori(1, {{"DC", "1111111111", "RSSMRA80A01H501U", "ROSSI"},
                   {"DC", "1111111111", "BNCLGU80A01H501A", "BIANCHI"}});
    ASSERT_EQ(esegui(), InvioSalvato);
    const std::string solo = prova::contenutoFile(fileSalvato_);
    ASSERT_NE(solo.find("BNCLGU80A01H501A"), std::string::npos);

    // The second run, in a process of its own, is started from the first one's report.
    const std::function<int()> secondoInvio = [this] {
        struct Messaggi : base::ServizioMessaggi {
            std::vector<std::string> testi;
            int mostra(const base::Messaggio& m) override {
                testi.push_back(m.testo);
                return 0;
            }
        } messaggi;
        base::impostaServizioMessaggi(&messaggi);
        const int e = esegui();
        const bool detto =
            messaggi.testi.size() == 1 &&
            messaggi.testi[0] ==
                "\xc8 in corso un altro invio telematico su questa installazione: invio non "
                "eseguito, ripeterlo al termine dell'altro";
        return detto && fileSalvato_.empty() && report_.empty() ? e : 99;
    };
    struct SecondoDalReport : ui::PresentatoreReport {
        const std::function<int()>* invio = nullptr;
        int esito = -1;
        bool avviato = false;
        void mostra(const std::string&, const std::string&) override {
            // Once: the second run shows no report of its own, but were it let in it would.
            if (avviato) return;
            avviato = true;
            isam::prova::Figlio figlio([this](isam::prova::Figlio&) { return (*invio)(); });
            esito = figlio.attendi();
        }
    } secondo;
    secondo.invio = &secondoInvio;
    ui::impostaPresentatoreReport(&secondo);
    const int primo = esegui();
    ui::impostaPresentatoreReport(&presentatore_);
    EXPECT_EQ(secondo.esito, InvioInCorso);
    ASSERT_EQ(primo, InvioSalvato);
    EXPECT_EQ(prova::contenutoFile(fileSalvato_), solo);
}

// The entertainment company of the former separate fund declares its position under the group
// code and activity number of its company record, and its month's extra-contribution causal
// there: causal 044 with a debit of 120.50 (12050 cents), rate 01, reference amount 1,000.00
// and its period. The file of the product's map is valid against INPS's schema. A causal
// recorded as a credit is declared under "Avere"; a position without a causal has none.
TEST_F(InvioFileFamiglie, PosizioneDelloSpettacoloConLaCausaleExtracontributiva) {
    struct CausaleDelMese {
        const char* segno;
        const char* causale;
    };
    const CausaleDelMese causali[] = {{"D", "044"}, {"A", "044"}, {"", ""}};
    scheda(1, "SPTMRA80A01H501X", true);
    for (const CausaleDelMese& c : causali) {
        SCOPED_TRACE(std::string("sign '") + c.segno + "'");
        // Each run on a month of its own making: nothing sent before.
        testing::creaArchivio("atele", "/usr/lav/base/atele");
        testing::creaArchivio("mtele", "/usr/lav/0001/mtele");
        {
            toolbox::AISArchivio arc;
            ASSERT_TRUE(arc.OpenTable("/usr/lav/base/atele", 3, 2));
            auto r = pds_.RecordVuoto(3);
            r->ImpostaNumeroArchivio(arc.NumeroArchivio());
            chiaveAtele(*r, 1, "123456789 ");
            r->Campo("AT_CATEGORIA")->ImpostaValore("E");
            r->Campo("AT_MOMCODGR")->ImpostaValore("123456");
            r->Campo("AT_MOMNUMATT")->ImpostaIntero(89);
            r->Campo("AT_MOMCODCAU")->ImpostaValore(c.causale);
            if (*c.causale != '\0') {
                r->Campo("AT_MOMCODALI")->ImpostaValore("01");
                r->Campo("AT_MOMIMPCAU")->ImpostaValore("120.50");
                r->Campo("AT_MOMDAREAVERE")->ImpostaValore(c.segno);
                r->Campo("AT_MOMIMPRIF")->ImpostaValore("1000.00");
                r->Campo("AT_MOMDAINIZIO")->ImpostaIntero(core::numeroGiorno(2024, 2, 1));
                r->Campo("AT_MOMDAFINE")->ImpostaIntero(core::numeroGiorno(2024, 2, 29));
            }
            ASSERT_EQ(r->Save(1), 0);
        }
        {
            toolbox::AISArchivio arc;
            ASSERT_TRUE(arc.OpenTable("/usr/lav/0001/mtele", 3, 2));
            auto r = pds_.RecordVuoto(23);
            r->ImpostaNumeroArchivio(arc.NumeroArchivio());
            chiaveMtele(*r, "EC", "123456789 ", "SPTMRA80A01H501X");
            r->Campo("MTCOGN")->ImpostaValore("SPETTACOLI");
            r->Campo("MTNOME")->ImpostaValore("MARIA");
            ASSERT_EQ(r->Save(1), 0);
        }
        testing::creaArchivio("exenpdet", "/usr/lav/0001/exenpdet");
        riga("exenpdet", 24,
             {{"EXE_ANNO", "2024"},
              {"EXE_MESE", "3"},
              {"EXE_POSIZIONE", "123456789 "},
              {"EXE_LAVORATORE", "SPTMRA80A01H501X"},
              {"EXE_PROGRESSIVO", "1"},
              {"EXE_PROGRESSIVO_2", "1"},
              {"EXE_TIPO_CONTRIBUZIONE", "1"},
              {"EXE_QUALIFICA", "42"},
              {"EXE_CODICE_37", "01"},
              {"EXE_CODICE", "RN"},
              {"EXE_GIORNI", "10"},
              {"EXE_IMPONIBILE", "1500.00"},
              {"EXE_INIZIO", giorno(2024, 3, 1)},
              {"EXE_FINE", giorno(2024, 3, 10)},
              {"EXE_CONBASE", "495.00"}});
        ASSERT_EQ(esegui(), InvioSalvato) << prova::contenutoFile(logErrori_);
        passaLoSchema();
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
        const auto pos = doc.document_element().select_node("Azienda/PosSportSpet").node();
        ASSERT_TRUE(pos) << prova::contenutoFile(fileSalvato_);
        EXPECT_STREQ(pos.child_value("CodiceGruppo"), "123456");
        EXPECT_STREQ(pos.child_value("NumeroAttivita"), "089");
        const auto causale = pos.child("CausaleExtracontributiva");
        if (*c.causale == '\0') {
            EXPECT_FALSE(causale) << "no causal recorded";
            continue;
        }
        ASSERT_TRUE(causale) << prova::contenutoFile(fileSalvato_);
        std::vector<std::string> ordine;
        for (const auto& figlio : causale.children())
            ordine.emplace_back(figlio.name());
        EXPECT_EQ(ordine,
                  (std::vector<std::string>{"CodiceCausale", "CodiceAliquota", "Importo",
                                            "ImportoRiferimento", "DataInizio", "DataFine"}));
        EXPECT_STREQ(causale.child_value("CodiceCausale"), "044");
        EXPECT_STREQ(causale.child_value("CodiceAliquota"), "01");
        const bool dare = std::string(c.segno) == "D";
        EXPECT_STREQ(causale.child("Importo").child_value(dare ? "Dare" : "Avere"), "12050");
        EXPECT_FALSE(causale.child("Importo").child(dare ? "Avere" : "Dare"));
        EXPECT_STREQ(causale.child_value("ImportoRiferimento"), "100000");
        EXPECT_STREQ(causale.child_value("DataInizio"), "2024-02-01");
        EXPECT_STREQ(causale.child_value("DataFine"), "2024-02-29");
    }
}

// A worker's result bonuses of March 2024 as his special-data record keeps them: 1,500.00 of
// company bonus and 250.00 of territorial bonus paid, a negative adjustment of 120.00 and 30.00
// withheld, the bonus's taxable base 1,750.00 and its contribution 160.65, and February's
// recovery of 100.00 of company bonus. The bonuses are declared in whole euros, the contribution
// with its cents after a comma, in the schema's order; the file is valid against INPS's schema.
TEST_F(InvioFileFamiglie, PremiDiRisultatoDelMese) {
    ASSERT_GT(base::MCopy("/usr/lav/idx/tele_s.*", "/usr/lav/0001"), 0);
    posizione(1, "1111111111");
    nomeLavoratori_ = "MARIO";
    lavoratori(1, {{"DC", "1111111111", "RSSMRA80A01H501U", "ROSSI"}});
    const auto chiave = [](const char* prefisso, const char* tipo, Campi campi) {
        const std::string p(prefisso);
        Campi k = {{p + "TR_PER", tipo},
                   {p + "ANNO", "2024"},
                   {p + "MESE", "3"},
                   {p + "MATRINPS", "1111111111"},
                   {p + "CFDIP", "RSSMRA80A01H501U"},
                   {p + "NUMELE", "1"}};
        if (p != "MT") k.emplace_back(p + "DATRET", "1");
        k.insert(k.end(), campi.begin(), campi.end());
        return k;
    };
    riga("tele_r", 5,
         chiave("TR", "RC",
                {{"TRUNIQUASEL", "1"},
                 {"TRRIMPONIB_C", "2000"},
                 {"TRRGGRETR", "26"},
                 {"TRPROSET1", "10"},
                 {"TRTIPCOP1", "X"}}));
    riga("tele_p", 6,
         chiave("TP", "PC",
                {{"TPPREMIRISAZI", "1500.00"},
                 {"TPPREMIRISTER", "250.00"},
                 {"TPPRERISAZINEG", "120.00"},
                 {"TPPRERISTERNEG", "30.00"},
                 {"TPPRERISIMPO", "1750.00"},
                 {"TPPRERISCONTR", "160.65"}}));
    riga("tele_s", 7,
         chiave("TS", "LC", {{"TSPROREC", "1"}, {"TSRPMESE", "2"}, {"TSRPIMPAZI", "100.00"}}));
    ASSERT_EQ(esegui(), InvioSalvato)
        << prova::contenutoFile(logErrori_) << prova::contenutoFile(fileNonValido_);
    passaLoSchema();
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto premio = doc.document_element()
                            .select_node(
                                "Azienda/PosContributiva/DenunciaIndividuale/"
                                "DatiRetributivi/DatiParticolari/PremioRis")
                            .node();
    ASSERT_TRUE(premio) << prova::contenutoFile(fileSalvato_);
    std::vector<std::string> ordine;
    for (const auto& figlio : premio.children())
        ordine.emplace_back(figlio.name());
    EXPECT_EQ(ordine, (std::vector<std::string>{"PremioRisAz", "PremioRisTerr", "RecuperoPR2011",
                                                "CongNegPremioRis", "PremioRisDec"}));
    EXPECT_STREQ(premio.child_value("PremioRisAz"), "1500");
    EXPECT_STREQ(premio.child_value("PremioRisTerr"), "250");
    const auto recupero = premio.child("RecuperoPR2011").child("RecMensilePR");
    EXPECT_STREQ(recupero.attribute("IdMese").value(), "2");
    EXPECT_STREQ(recupero.child_value("RecMensilePRAz"), "100");
    EXPECT_STREQ(premio.child("CongNegPremioRis").child_value("CongNegPRAz"), "120");
    EXPECT_STREQ(premio.child("CongNegPremioRis").child_value("CongNegPRTerr"), "30");
    EXPECT_STREQ(premio.child("PremioRisDec").child_value("ImponibilePremioRisDec"), "1750");
    EXPECT_STREQ(premio.child("PremioRisDec").child_value("ContributoPremioRisDec"), "160,65");
}

// The railway fund's first panel, the former postal employees' month and the flight allowance of
// March 2024 lie in the companion of ROSSI's tele_p record (tele_p2 "PC"). The railway fund:
// pay 177 of 2,450.40 -> 2450 for 22 paid and 22 useful days, thirteenth-month 204.17 -> 204,
// accessory 150.00, supplementary allowance 0; last-day pay 81.68 -> 82 and allowance 0; the
// limits 60 years and 40 of service; one increase "FT" of 12 days; credited 500.00 for 5 days
// with allowance 0. The former postal employee: pay 177 of 1,800.00 for 26 and 26 days, allowance
// 0. The flight allowance at 50% 640.00 -> 640. The file passes INPS's schema.
TEST_F(InvioFileRighe, FondoFSExPostaliEIndennitaDiVoloDalCompagno) {
    ASSERT_GT(base::MCopy("/usr/lav/idx/tele_p2.*", "/usr/lav/0001"), 0);
    datiRetributivi({});
    scrivi("tele_p2", 38, "TP", "PC",
           {{"TPDMRRET177", "2450.40"},
            {"TPDMRGGRET", "22"},
            {"TPDMRGGUTI", "22"},
            {"TPDMRTRED", "204.17"},
            {"TPDMRCOMP", "150.00"},
            {"TPDMURET177", "81.68"},
            {"TPDMLETA", "60"},
            {"TPDMLSERV", "40"},
            {"TPDMMTIP1", "FT"},
            {"TPDMMGG1", "12"},
            {"TPDMFRET177", "500.00"},
            {"TPDMFGGRETFS", "5"},
            {"TPEXRRET177", "1800.00"},
            {"TPEXRGGRET", "26"},
            {"TPEXRGGUTI", "26"},
            {"TPINDVOLIMP", "640.00"}});
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    const auto dr = datiRetributiviNelFile(doc);
    ASSERT_TRUE(dr) << prova::contenutoFile(fileSalvato_);
    const auto fs = dr.select_node("DatiParticolari/FondiSpeciali/FondoFS/DatiMese").node();
    ASSERT_TRUE(fs) << prova::contenutoFile(fileSalvato_);
    const auto r = fs.child("Retribuzioni");
    EXPECT_STREQ(r.child_value("Retribuzione177"), "2450");
    EXPECT_STREQ(r.child_value("GiorniRetribuitiFS"), "22");
    EXPECT_STREQ(r.child_value("GiorniUtili"), "22");
    EXPECT_STREQ(r.child_value("Tredicesima"), "204");
    EXPECT_STREQ(r.child_value("CompetenzeAccessorie"), "150");
    EXPECT_STREQ(r.child("RetribuzioneUltimoGiorno").child_value("Retribuzione177"), "82");
    EXPECT_STREQ(fs.child("Limiti").child_value("LimiteEta"), "60");
    EXPECT_STREQ(fs.child("Limiti").child_value("LimiteServizio"), "40");
    ASSERT_EQ(fs.select_nodes("Maggiorazione").size(), 1u) << prova::contenutoFile(fileSalvato_);
    EXPECT_STREQ(fs.child("Maggiorazione").child_value("Tipo"), "FT");
    EXPECT_STREQ(fs.child("Maggiorazione").child_value("Giorni"), "12");
    EXPECT_STREQ(fs.child("Figurativi").child_value("Retribuzione177"), "500");
    EXPECT_STREQ(fs.child("Figurativi").child_value("GiorniRetribuitiFS"), "5");
    const auto ip =
        dr.select_node("DatiParticolari/FondiSpeciali/ExIPOST/DatiMeseIPOST/RetribuzioniIPOST")
            .node();
    ASSERT_TRUE(ip) << prova::contenutoFile(fileSalvato_);
    EXPECT_STREQ(ip.child_value("Retribuzione177"), "1800");
    EXPECT_STREQ(ip.child_value("GiorniRetribuitiIPOST"), "26");
    EXPECT_FALSE(ip.parent().child("FigurativiIPOST"));
    EXPECT_STREQ(dr.select_node("DatiParticolari/IndVolo50PerCento/ImportoIndVolo50PerCento")
                     .node()
                     .child_value(),
                 "640");
    passaLoSchema();
}

// The month before declared with March 2024: ROSSI's February record "PP" carries the gas fund's
// pensionable pay 2,100.00 for 20 paid days and the tax-collection fund's 1,950.00 with its
// thirteenth-month base 162.50 -> 163 and 21 useful days; its companion "PP" the railway fund's
// pay 177 of 2,300.00 for 20 days. All three under the previous month's special data, the file
// valid.
TEST_F(InvioFileRighe, GasEsattorialiEFondoFSDelMesePrecedente) {
    ASSERT_GT(base::MCopy("/usr/lav/idx/tele_p2.*", "/usr/lav/0001"), 0);
    datiRetributivi({});
    scrivi("tele_r", 5, "TR", "RP",
           {{"TRUNIQUASEL", "1"}, {"TRMP_ANNO", "2024"}, {"TRMP_MESE", "2"}});
    scrivi("tele_p", 6, "TP", "PP",
           {{"TPGASRETPEN", "2100.00"},
            {"TPGASGGRET", "20"},
            {"TPESARETPEN", "1950.00"},
            {"TPESARETPENX13", "162.50"},
            {"TPESAGGUTI", "21"}});
    scrivi("tele_p2", 38, "TP", "PP", {{"TPDMRRET177", "2300.00"}, {"TPDMRGGRET", "20"}});
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto fondi = doc.document_element()
                           .select_node(
                               ".//MesePrecedente//DatiParticolariMesePrecedente/"
                               "FondiSpeciali")
                           .node();
    ASSERT_TRUE(fondi) << prova::contenutoFile(fileSalvato_);
    EXPECT_STREQ(fondi.child("GAS").child_value("RetribuzionePensionabile"), "2100");
    EXPECT_STREQ(fondi.child("GAS").child_value("GiorniRetribuiti"), "20");
    EXPECT_STREQ(fondi.child("Esattoriali").child_value("RetribuzionePensionabile"), "1950");
    EXPECT_STREQ(fondi.child("Esattoriali").child_value("RetribuzionePensionabileX13"), "163");
    EXPECT_STREQ(fondi.child("Esattoriali").child_value("GiorniUtili"), "21");
    const auto fs = fondi.select_node("FondoFS/DatiMese/Retribuzioni").node();
    ASSERT_TRUE(fs) << prova::contenutoFile(fileSalvato_);
    EXPECT_STREQ(fs.child_value("Retribuzione177"), "2300");
    EXPECT_STREQ(fs.child_value("GiorniRetribuitiFS"), "20");
    passaLoSchema();
}

// A company folder made before tele_p2: the worker is declared with his other data and marked as
// sent, with no railway-fund data.
TEST_F(InvioFileRighe, SenzaArchivioCompagnoDiTelePInviato) {
    datiRetributivi({}, {{"TPGASRETPEN", "2100.00"}, {"TPGASGGRET", "20"}});
    {
        toolbox::AISArchivio assente;
        ASSERT_FALSE(assente.OpenTable("/usr/lav/0001/tele_p2", 1, 1));
    }
    ASSERT_EQ(esegui(), InvioSalvato);
    pugi::xml_document doc;
    const auto dr = datiRetributiviNelFile(doc);
    ASSERT_TRUE(dr) << prova::contenutoFile(fileSalvato_);
    EXPECT_STREQ(dr.select_node("DatiParticolari/FondiSpeciali/GAS")
                     .node()
                     .child_value("RetribuzionePensionabile"),
                 "2100");
    EXPECT_FALSE(dr.select_node("DatiParticolari/FondiSpeciali/FondoFS").node());
    EXPECT_EQ(inviato(1, 4, "DC", "1111111111", "RSSMRA80A01H501U", "MTINVIATO"), "S");
    passaLoSchema();
}

// A result bonus of 1,750.00 of taxable pay declared for the reduced rate with no contribution
// computed yet: INPS's schema wants both amounts, so the contribution is written 0; the file is
// valid.
TEST_F(InvioFileRighe, PremioRisultatoSenzaContributoScriveZero) {
    datiRetributivi({}, {{"TPPRERISIMPO", "1750.00"}});
    ASSERT_EQ(esegui(), InvioSalvato)
        << prova::contenutoFile(logErrori_) << prova::contenutoFile(fileNonValido_);
    pugi::xml_document doc;
    const auto dr = datiRetributiviNelFile(doc);
    const auto dec = dr.select_node("DatiParticolari/PremioRis/PremioRisDec").node();
    ASSERT_TRUE(dec) << prova::contenutoFile(fileSalvato_);
    EXPECT_STREQ(dec.child_value("ImponibilePremioRisDec"), "1750");
    EXPECT_STREQ(dec.child_value("ContributoPremioRisDec"), "0");
    passaLoSchema();
}

// Union officials' rows of March 2024: the leave of 2023 from 1 January to 30 June with 15,000.00
// of further pay and no contribution yet is declared whole, its contribution 0; a row of 2022 with
// its year only (no pay, no period) cannot be declared as INPS's schema wants and stays out of the
// file. The file is valid.
TEST_F(InvioFileRighe, SindacalistiSoloRigheIntere) {
    const auto giorno = [](int anno, int mese, int g) {
        return std::to_string(core::numeroGiorno(anno, mese, g));
    };
    datiRetributivi({});
    scrivi("tele_s", 7, "TS", "AC",
           {{"TSCSANNO", "2023"},
            {"TSCSDAL", giorno(2023, 1, 1)},
            {"TSCSAL", giorno(2023, 6, 30)},
            {"TSCSIMPONIB", "15000.00"}},
           1);
    scrivi("tele_s", 7, "TS", "AC", {{"TSCSANNO", "2022"}}, 2);
    ASSERT_EQ(esegui(), InvioSalvato)
        << prova::contenutoFile(logErrori_) << prova::contenutoFile(fileNonValido_);
    pugi::xml_document doc;
    const auto dr = datiRetributiviNelFile(doc);
    const auto righe = dr.select_nodes("DatiParticolari/ContribSindacalisti/ContribSindAnno");
    ASSERT_EQ(righe.size(), 1u) << prova::contenutoFile(fileSalvato_);
    const auto c = righe.first().node();
    EXPECT_STREQ(c.attribute("Anno").as_string(), "2023");
    EXPECT_STREQ(c.child_value("Imponibile"), "15000");
    EXPECT_STREQ(c.child_value("ContributoSind"), "0");
    passaLoSchema();
}

// Only a row without pay or period: no union officials' element at all, and the file is valid.
TEST_F(InvioFileRighe, SindacalistiSenzaRigheIntereFuoriDalFile) {
    datiRetributivi({});
    scrivi("tele_s", 7, "TS", "AC", {{"TSCSANNO", "2022"}}, 1);
    ASSERT_EQ(esegui(), InvioSalvato)
        << prova::contenutoFile(logErrori_) << prova::contenutoFile(fileNonValido_);
    pugi::xml_document doc;
    const auto dr = datiRetributiviNelFile(doc);
    ASSERT_TRUE(dr) << prova::contenutoFile(fileSalvato_);
    EXPECT_FALSE(dr.select_node("DatiParticolari/ContribSindacalisti").node())
        << prova::contenutoFile(fileSalvato_);
    passaLoSchema();
}

// A credit company's recovered 2015 bases of TFR and of the complementary pension: ROSSI's three
// rows of the month give two monthly elements with their year and month, inside a TFR block that
// holds nothing else; a row with only the pension's base writes the TFR base 0, as the schema
// requires it. BIANCHI, with his TFR destination and no row, gets no recovery group.
TEST_F(InvioFileRighe, RecuperoBasiDiCalcoloDelleRighe) {
    lavoratori(1, {{"DC", "1111111111", "BNCLGU80A01H501A", "BIANCHI"}});
    datiRetributivi({});
    datiRetributivi({},
                    {{"TPTFRTIPSCE", "T1"},
                     {"TPSCEDESTFR", std::to_string(core::numeroGiorno(2007, 6, 30))},
                     {"TPTFRISCPREVOBB", "P93"},
                     {"TPTFRISCPREVCOM", "NO"},
                     {"TPTFR_FT", "N"}},
                    "BNCLGU80A01H501A");
    scrivi("tele_s", 7, "TS", "RC",
           {{"TSCSANNO", "2015"},
            {"TSCSMESE", "1"},
            {"TSRECUPTFR", "2150.00"},
            {"TSRECUPPREV", "2150.00"}},
           1);
    scrivi("tele_s", 7, "TS", "RC",
           {{"TSCSANNO", "2015"}, {"TSCSMESE", "2"}, {"TSRECUPTFR", "1980.50"}}, 2);
    scrivi("tele_s", 7, "TS", "RC",
           {{"TSCSANNO", "2015"}, {"TSCSMESE", "3"}, {"TSRECUPPREV", "300.00"}}, 3);
    ASSERT_EQ(esegui(), InvioSalvato)
        << prova::contenutoFile(logErrori_) << prova::contenutoFile(fileNonValido_);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto tfrDi = [&doc](const char* cf) {
        return denunciaIndividualeDi(doc, cf).child("GestioneTFR");
    };
    const auto rossi = tfrDi("RSSMRA80A01H501U");
    ASSERT_TRUE(rossi) << prova::contenutoFile(fileSalvato_);
    const auto righe = rossi.select_nodes("RecBaseCalcCredito2012/RecMensileBC");
    ASSERT_EQ(righe.size(), 3u) << prova::contenutoFile(fileSalvato_);
    struct Caso {
        const char* idMese;
        const char* tfr;
        const char* previdenza;
    };
    const Caso casi[] = {{"1", "2150,00", "2150,00"}, {"2", "1980,50", ""}, {"3", "0", "300,00"}};
    for (std::size_t i = 0; i < std::size(casi); ++i) {
        const auto r = righe[i].node();
        EXPECT_STREQ(r.attribute("Anno").value(), "2015") << i;
        EXPECT_STREQ(r.attribute("IdMese").value(), casi[i].idMese) << i;
        EXPECT_STREQ(r.child_value("RecMensileBCTFR"), casi[i].tfr) << i;
        EXPECT_STREQ(r.child_value("RecMensileBCPrevCompl"), casi[i].previdenza) << i;
    }
    EXPECT_FALSE(rossi.child("DestinazioneTFR"));
    const auto bianchi = tfrDi("BNCLGU80A01H501A");
    ASSERT_TRUE(bianchi) << prova::contenutoFile(fileSalvato_);
    EXPECT_TRUE(bianchi.child("DestinazioneTFR"));
    EXPECT_FALSE(bianchi.child("RecBaseCalcCredito2012")) << prova::contenutoFile(fileSalvato_);
    passaLoSchema();
}

// INPS's file takes the credit companies' recovered bases of 2015 only: ROSSI's row keyed for
// 2016 would have the whole file refused, so he is not written, the report names him and the
// row's year, and the company's month is not marked as sent; BIANCHI's 2015 row (TFR base
// 1,200.00, March) is declared, and the file is valid.
TEST_F(InvioFileRighe, RecuperoBaseDiUnAltroAnnoLavoratoreNonEsportato) {
    lavoratori(1, {{"DC", "1111111111", "BNCLGU80A01H501A", "BIANCHI"}});
    datiRetributivi({});
    datiRetributivi({}, {}, "BNCLGU80A01H501A");
    scrivi("tele_s", 7, "TS", "RC",
           {{"TSCSANNO", "2015"}, {"TSCSMESE", "2"}, {"TSRECUPTFR", "900.00"}}, 1);
    scrivi("tele_s", 7, "TS", "RC",
           {{"TSCSANNO", "2016"}, {"TSCSMESE", "2"}, {"TSRECUPTFR", "900.00"}}, 2);
    scrivi("tele_s", 7, "TS", "RC",
           {{"TSCSANNO", "2015"}, {"TSCSMESE", "3"}, {"TSRECUPTFR", "1200.00"}}, 1,
           "BNCLGU80A01H501A");
    ASSERT_EQ(esegui(), InvioLavoratoriNonEsportati);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto individuali =
        doc.document_element().select_nodes("Azienda/PosContributiva/DenunciaIndividuale");
    ASSERT_EQ(individuali.size(), 1u) << prova::contenutoFile(fileSalvato_);
    const auto bianchi = individuali.first().node();
    EXPECT_STREQ(bianchi.child_value("CFLavoratore"), "BNCLGU80A01H501A");
    const auto riga = bianchi.select_node("GestioneTFR/RecBaseCalcCredito2012/RecMensileBC").node();
    EXPECT_STREQ(riga.attribute("Anno").value(), "2015");
    EXPECT_STREQ(riga.attribute("IdMese").value(), "3");
    EXPECT_STREQ(riga.child_value("RecMensileBCTFR"), "1200,00");
    EXPECT_EQ(inviato(1, 4, "DC", "1111111111", "BNCLGU80A01H501A", "MTINVIATO"), "");
    const std::string report = prova::contenutoFile(report_);
    EXPECT_NE(report.find("RSSMRA80A01H501U"), std::string::npos) << report;
    EXPECT_NE(report.find("1111111111: Recupero TFR aziende credito: anno 2016 non ammesso (solo "
                          "2015), riga da correggere, lavoratore non esportato"),
              std::string::npos)
        << report;
    passaLoSchema();
}

// The previous month's classification (February 2024 declared in March): ROSSI worked for an
// entertainment company keyed at INPS's widths in the pay record's companion (group code 123456,
// activity 7, written 007); BIANCHI's record, written before the companion, keeps the company in
// its own four characters (group 1234, activity 12: declared 001234 and 012); NERI has none and
// declares his INPS position and qualifications. The company and the position are never both in
// the element, and the file is valid.
TEST_F(InvioFileRighe, AziendaSportSpettacoloDelMesePrecedente) {
    ASSERT_GT(base::MCopy("/usr/lav/idx/tele_rmp.*", "/usr/lav/0001"), 0);
    lavoratori(1, {{"DC", "1111111111", "BNCLGU80A01H501A", "BIANCHI"},
                   {"DC", "1111111111", "NRIFBA80A01H501X", "NERI"}});
    struct Caso {
        const char* cf;
        Campi vecchi;  // the pay record's four-character fields
        const char* gruppo;
        const char* attivita;  // in the companion; nullptr: no companion record
        const char* gruppoNelFile;
        const char* attivitaNelFile;
    };
    const Caso casi[] = {
        {"RSSMRA80A01H501U", {}, "123456", "7", "123456", "007"},
        {"BNCLGU80A01H501A",
         {{"TRMP_CODGRU", "1234"}, {"TRMP_NUMATT", "12"}},
         nullptr,
         nullptr,
         "001234",
         "012"},
        {"NRIFBA80A01H501X", {}, nullptr, nullptr, "", ""},
    };
    for (const Caso& c : casi) {
        datiRetributivi({}, {}, c.cf);
        Campi rp = {{"TRUNIQUASEL", "1"},  {"TRMP_ANNO", "2024"},
                    {"TRMP_MESE", "2"},    {"TRMP_INQMATR", "1111111111"},
                    {"TRMP_INQQUA1", "1"}, {"TRMP_INQTIPCON", "00"}};
        rp.insert(rp.end(), c.vecchi.begin(), c.vecchi.end());
        scrivi("tele_r", 5, "TR", "RP", rp, 0, c.cf);
        if (c.gruppo == nullptr) continue;
        namespace rmp = pds::tele_rmp;
        toolbox::AISArchivio arc;
        ASSERT_TRUE(arc.OpenTable("/usr/lav/0001/tele_rmp", 3, 2));
        auto r = pds_.RecordVuoto(rmp::tracciato.numeroLayout);
        ASSERT_NE(r, nullptr);
        r->ImpostaNumeroArchivio(arc.NumeroArchivio());
        r->Campo(rmp::RMP_TIPO.nome)->ImpostaValore("RP");
        r->Campo(rmp::RMP_ANNO.nome)->ImpostaIntero(2024);
        r->Campo(rmp::RMP_MESE.nome)->ImpostaIntero(3);
        r->Campo(rmp::RMP_POSIZIONE.nome)->ImpostaValore("1111111111");
        r->Campo(rmp::RMP_LAVORATORE.nome)->ImpostaValore(c.cf);
        r->Campo(rmp::RMP_PROGRESSIVO.nome)->ImpostaIntero(1);
        r->Campo(rmp::RMP_PROGRESSIVO_2.nome)->ImpostaIntero(1);
        r->Campo(rmp::RMP_CODICE_GRUPPO.nome)->ImpostaValore(c.gruppo);
        r->Campo(rmp::RMP_NUMERO_ATTIVITA.nome)->ImpostaValore(c.attivita);
        ASSERT_EQ(r->Save(1), 0);
    }
    ASSERT_EQ(esegui(), InvioSalvato)
        << prova::contenutoFile(logErrori_) << prova::contenutoFile(fileNonValido_);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.cf);
        const auto inquadramento =
            doc.select_node(fmt::format("//DenunciaIndividuale[CFLavoratore='{}']/MesePrecedente/"
                                        "InquadramentoLavMP",
                                        c.cf)
                                .c_str())
                .node();
        ASSERT_TRUE(inquadramento) << prova::contenutoFile(fileSalvato_);
        const auto azienda = inquadramento.child("AzSportSpet");
        EXPECT_STREQ(azienda.child_value("CodiceGruppo"), c.gruppoNelFile);
        EXPECT_STREQ(azienda.child_value("NumeroAttivita"), c.attivitaNelFile);
        const bool conAzienda = *c.gruppoNelFile != '\0';
        EXPECT_EQ(static_cast<bool>(azienda), conAzienda);
        EXPECT_EQ(static_cast<bool>(inquadramento.child("Qualifica1")), !conAzienda);
        EXPECT_EQ(static_cast<bool>(inquadramento.child("TipoContribuzione")), !conAzienda);
        EXPECT_EQ(static_cast<bool>(inquadramento.child("Matricola")), !conAzienda);
    }
    passaLoSchema();
}

// The mark of the UniEmens-CIG section on a worker's month record ("S" deletes, "N" keeps).
void segnaEliminaCig(const char* cf, const char* valore) {
    toolbox::AISArchivio arc;
    ASSERT_TRUE(arc.OpenTable("/usr/lav/0001/mtele", 3, 2));
    toolbox::AISRecord r(pds::mtele::tracciato);
    r.ImpostaNumeroArchivio(arc.NumeroArchivio());
    r.Campo("MTTR_PER")->ImpostaValore("DC");
    r.Campo("MTANNO")->ImpostaIntero(2024);
    r.Campo("MTMESE")->ImpostaIntero(3);
    r.Campo("MTMATRINPS")->ImpostaValore("1111111111");
    r.Campo("MTCFDIP")->ImpostaValore(cf);
    r.Campo("MTNUMELE")->ImpostaIntero(1);
    ASSERT_EQ(r.Refresh(), 0) << cf;
    ASSERT_TRUE(r.Campo("MTUCIGELIMINA")->ImpostaValore(valore));
    ASSERT_EQ(r.Save(1), 0) << cf;
}

// The deletion of a worker's wage-supplement declaration: in the UniEmens-CIG flow ROSSI, marked,
// is declared with "Elimina" "S"; BIANCHI, whose mark was taken off ("N"), is declared without
// it. The file passes the check the run makes of it (not renamed as not valid).
TEST_F(InvioFileUniemensCig, EliminaSoloPerIlLavoratoreSegnato) {
    posizione(1, "1111111111");
    lavoratori(1, {{"DC", "1111111111", "RSSMRA80A01H501U", "ROSSI"},
                   {"DC", "1111111111", "BNCLGU80A01H501A", "BIANCHI"}});
    for (const char* cf : {"RSSMRA80A01H501U", "BNCLGU80A01H501A"}) {
        auto campi = chiave("TR", "RC", cf, 3);
        campi.insert(campi.end(),
                     {{"TRUNIQUASEL", "1"}, {"TRRIMPONIB_C", "1500"}, {"TRRGGRETR", "26"}});
        riga("tele_r", 5, campi);
        riga("tele_p", 6, chiave("TP", "PC", cf, 3));
        elemento("UC", cf, 3, "IT60X0542811101000000123456");
    }
    ASSERT_NO_FATAL_FAILURE(segnaEliminaCig("RSSMRA80A01H501U", "S"));
    ASSERT_NO_FATAL_FAILURE(segnaEliminaCig("BNCLGU80A01H501A", "N"));
    ASSERT_EQ(esegui(), InvioSalvato)
        << prova::contenutoFile(logErrori_) << prova::contenutoFile(fileNonValido_);
    const EsitoControlloSchema esito = fnControllaSchemaUniemens(
        fileSalvato_, (prova::origineSorgenti() / "schemas/uniemens/UniEMENSind.xsd").string(),
        true);
    EXPECT_TRUE(esito.valido) << prova::contenutoFile(fileSalvato_);

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto individuali =
        doc.document_element().select_nodes("Azienda/PosContributiva/DenunciaIndividuale");
    ASSERT_EQ(individuali.size(), 2u) << prova::contenutoFile(fileSalvato_);
    for (const auto& i : individuali) {
        const std::string cf = i.node().child_value("CFLavoratore");
        const auto elimina = i.node().attribute("Elimina");
        if (cf == "RSSMRA80A01H501U") {
            EXPECT_STREQ(elimina.value(), "S") << prova::contenutoFile(fileSalvato_);
        } else {
            EXPECT_FALSE(elimina) << cf << "\n" << prova::contenutoFile(fileSalvato_);
        }
        // The flow declares no availability of the worker.
        EXPECT_FALSE(i.node().select_node(".//Did")) << cf;
    }
}

// In the monthly declaration the UniEmens-CIG mark deletes nothing: ROSSI, marked, is declared
// whole, without "Elimina".
TEST_F(InvioFileRighe, SegnoEliminaDelFlussoCigFuoriDallaDenunciaMensile) {
    datiRetributivi({});
    ASSERT_NO_FATAL_FAILURE(segnaEliminaCig("RSSMRA80A01H501U", "S"));
    ASSERT_EQ(esegui(), InvioSalvato)
        << prova::contenutoFile(logErrori_) << prova::contenutoFile(fileNonValido_);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto di =
        doc.document_element().select_node("Azienda/PosContributiva/DenunciaIndividuale").node();
    ASSERT_TRUE(di) << prova::contenutoFile(fileSalvato_);
    EXPECT_FALSE(di.attribute("Elimina")) << prova::contenutoFile(fileSalvato_);
    EXPECT_TRUE(di.child("DatiRetributivi"));
    passaLoSchema();
}

// A railway fund worker with a notice row and no TFR data of the month: the notice row is read
// before the TFR block, and the bytes it leaves in the rows' working record are not a recovered
// base of his. He gets no TFR block; the notice is declared as before.
TEST_F(InvioFileRighe, NessunaGestioneTFRDaUnaRigaDiPreavviso) {
    ASSERT_GT(base::MCopy("/usr/lav/idx/tele_p2.*", "/usr/lav/0001"), 0);
    datiRetributivi({});
    scrivi("tele_p2", 38, "TP", "PC",
           {{"TPDMRRET177", "2450.40"}, {"TPDMRGGRET", "22"}, {"TPDMRGGUTI", "22"}});
    scrivi("tele_s", 7, "TS", "JC",
           {{"TSCSANNO", "2024"}, {"TSPREAVRET177", "500.00"}, {"TSPREAVGGRET", "3"}}, 1);
    ASSERT_EQ(esegui(), InvioSalvato)
        << prova::contenutoFile(logErrori_) << prova::contenutoFile(fileNonValido_);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto di =
        doc.document_element().select_node("Azienda/PosContributiva/DenunciaIndividuale").node();
    ASSERT_TRUE(di) << prova::contenutoFile(fileSalvato_);
    EXPECT_STREQ(di.select_node("DatiRetributivi/DatiParticolari/FondiSpeciali/FondoFS/PreavvisoFS")
                     .node()
                     .child_value("Retribuzione177"),
                 "500")
        << prova::contenutoFile(fileSalvato_);
    EXPECT_FALSE(di.child("GestioneTFR")) << prova::contenutoFile(fileSalvato_);
    passaLoSchema();
}

// A farm that leases no staff: its agricultural part declares the farm's own CIDA, the one the
// monthly computation gives its worker's record from its agricultural position, and no user
// company (the worker record's user-company CIDA and tax code are blank).
TEST_F(InvioFileFamiglie, PosizioneAgricolaConIlCidaDellAzienda) {
    posizione(1, "1111111111");
    {
        toolbox::AISArchivio arc;
        ASSERT_TRUE(arc.OpenTable("/usr/lav/base/ateldmag", 3, 2));
        auto r = pds_.RecordVuoto(35);
        r->ImpostaNumeroArchivio(arc.NumeroArchivio());
        chiaveAtele(*r, 1, "1111111111");
        r->Campo("DMAGA_TIPMAN")->ImpostaValore("1");
        ASSERT_EQ(r->Save(1), 0);
    }
    {
        toolbox::AISArchivio arc;
        ASSERT_TRUE(arc.OpenTable("/usr/lav/0001/mtele", 3, 2));
        scheda(1, "AGRMRA80A01H501X", true);
        auto r = pds_.RecordVuoto(26);
        r->ImpostaNumeroArchivio(arc.NumeroArchivio());
        chiaveMtele(*r, "MC", "1111111111", "AGRMRA80A01H501X");
        r->Campo("DMAGD_TIPMAN")->ImpostaValore("1");
        r->Campo("DMAGD_TIPDIC")->ImpostaValore("P");
        r->Campo("DMAGD_CIDA")->ImpostaValore("58120437");
        r->Campo("MTCOGN")->ImpostaValore("AGRESTI");
        r->Campo("MTNOME")->ImpostaValore("MARIO");
        ASSERT_EQ(r->Save(1), 0);
    }
    riga("exdmag", 27,
         {{"EXD_ANNO", "2024"},
          {"EXD_MESE", "3"},
          {"EXD_POSIZIONE", "1111111111"},
          {"EXD_LAVORATORE", "AGRMRA80A01H501X"},
          {"EXD_PROGRESSIVO", "1"},
          {"EXD_PROGRESSIVO_2", "1"},
          {"DMAGR_ZONAT", "1"},
          {"DMAGR_TIPCONTRC", "OTD"},
          {"DMAGR_CATE", "01"},
          {"DMAGR_AREA", "3"},
          {"DMAGR_LIV", "E"},
          {"EXD_LETTERA", "O"},
          {"DMAGR_RETRIB", "1404.72"},
          {"DMAGR_ISTAT", "058111"},
          {"DMAGR_DASS", giorno(2024, 3, 11)},
          {"DMAGR_GIORNI", "18"},
          {"DMAGR_DIMISS", "N"}});
    opzioni_->Campo("TMPCOMO1")->ImpostaValore("P");
    ASSERT_EQ(esegui(), InvioSalvato) << prova::contenutoFile(logErrori_);
    passaLoSchema();

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto posAgri = doc.document_element().child("Azienda").child("PosAgri");
    ASSERT_TRUE(posAgri) << prova::contenutoFile(fileSalvato_);
    EXPECT_STREQ(posAgri.child_value("CIDA"), "58120437");
    EXPECT_FALSE(posAgri.child("CIDASomministrata"));
    EXPECT_FALSE(posAgri.child("CFSomministrata"));
    EXPECT_STREQ(posAgri.child_value("TipoManodopera"), "1");
    const auto dati = posAgri.child("DenunciaAgriIndividuale").child("DatiAgriRetribuzione");
    valoriAttesi(dati, {{"ZonaTariffaria", "01"},
                        {"TipoContratto/CodiceContratto", "OTD"},
                        {"NumeroGiornate", "18"},
                        {"CodiceIstatFondo", "058111"},
                        {"Retribuzione", "1405"},
                        {"Area", "3"},
                        {"Livello", "E"}});
}

// A line of the fixed-width declaration file from its fields by name, each left-aligned in its
// columns.
using ValoriRigaFile = std::vector<std::pair<std::string_view, std::string_view>>;
std::string rigaFileAscii(const pds::file_ascii::TracciatoRiga& tracciato,
                          const ValoriRigaFile& valori) {
    std::string riga(static_cast<std::size_t>(tracciato.lunghezza), ' ');
    riga.replace(0, tracciato.identificativo.size(), tracciato.identificativo);
    for (const auto& [nome, valore] : valori) {
        const auto* campo = pds::file_ascii::trovaCampoRiga(tracciato, nome);
        EXPECT_TRUE(campo != nullptr && valore.size() <= campo->lunghezza) << nome;
        if (campo != nullptr) riga.replace(campo->offset, valore.size(), valore);
    }
    return riga;
}

// A fixed-width file imported and the month's file written again from what the import stored.
// Two office workers of March 2024 with 1,500.00 of taxable pay over 26 days: ROSSI's TFR goes to
// the treasury fund (choice T1 of 30 June 2007), with a TFR base of 1,500.00 and its accrual
// 1,500.00 / 13.5 = 111.11 less the 0.50 % pension contribution (7.50) = 103.61; BIANCHI's file
// cancels his earlier choice T2 of 15 January 2023. ROSSI's choice comes back as his
// destination, BIANCHI's only as a destination marked "Elimina", and the file is valid.
TEST_F(InvioFile, FileImportatoRiscrittoConLaSceltaTFRCancellata) {
    mappaDelProdotto();
    mittente();
    ditte({1});
    ASSERT_GT(base::MCopy("/usr/lav/idx/lavdip.*", "/usr/lav/0001"), 0);
    ASSERT_GT(base::MCopy("/usr/lav/idx/tele_rv.*", "/usr/lav/0001"), 0);
    ASSERT_GT(base::MCopy("/usr/lav/base/idx/lavinps.*", "/usr/lav/base"), 0);
    scheda(1, "RSSMRA80A01H501U", true);
    scheda(1, "BNCLGU80A01H501A", true);
    const auto lavoratore = [](const char* cf, const char* cognome, const ValoriRigaFile& tfr) {
        ValoriRigaFile valori = {{"TR_LAV", "D"},
                                 {"ANNODENUNCIA", "2024"},
                                 {"MESEDENUNCIA", "03"},
                                 {"MATRICOLA", "1111111111"},
                                 {"CFLAVORATORE", cf},
                                 {"COGNOME", cognome},
                                 {"NOME", "MARIO"},
                                 {"DIP_QUALIFICA1", "2"},
                                 {"DIP_QUALIFICA2", "F"},
                                 {"DIP_QUALIFICA3", "I"},
                                 {"TIPOCONTRIBUZIONE", "00"},
                                 {"CODICECONTRATTO", "011"},
                                 {"IMPONIBILEINPS", "1500,00"},
                                 {"GIORNIRETRIBUITI", "26"},
                                 {"SETTIMPROGR1", "10"},
                                 {"SETTIMTIPOCOPER1", "X"}};
        valori.insert(valori.end(), tfr.begin(), tfr.end());
        return rigaFileAscii(pds::file_ascii::riga_ind::tracciato, valori);
    };
    const std::string contenuto =
        rigaFileAscii(pds::file_ascii::riga_azi::tracciato, {{"CFAZIENDA", "01234567897"},
                                                             {"RAGSOCAZIENDA", "ALFA SPA"},
                                                             {"CSC", "70201"},
                                                             {"CA", "3N"}}) +
        "\r\n" +
        lavoratore("RSSMRA80A01H501U", "ROSSI",
                   {{"TIPOSCELTA", "T1"},
                    {"DATASCELTA", "30062007"},
                    {"ISCRIZPREVOBBL", "P93"},
                    {"ISCRIZPREVCOMPL", "NO"},
                    {"FONDOTESORERIA", "S"},
                    {"BASECALCOLOTFR", "1500,00"},
                    {"IMPORTOCORRENTE", "103,61"}}) +
        "\r\n" +
        lavoratore("BNCLGU80A01H501A", "BIANCHI",
                   {{"TFR_ELIMINA", "S"},
                    {"TIPOSCELTA", "T2"},
                    {"DATASCELTA", "15012023"},
                    {"ISCRIZPREVOBBL", "P93"},
                    {"ISCRIZPREVCOMPL", "NO"}}) +
        "\r\nAZI_END\r\n";
    editor::RoutineEditor routine;
    routine.fnCercaUltimoW32 = &fnCercaUltimoW32;
    editor::impostaRoutineEditor(&routine);
    std::vector<std::string> report;
    {
        std::istringstream in(contenuto);
        cImportAscii import;
        import.InitImport(in);
        EXPECT_TRUE(import.Importa());
        report = import.righeReport();
    }
    editor::impostaRoutineEditor(nullptr);
    ASSERT_GE(report.size(), 7u) << ::testing::PrintToString(report);
    EXPECT_NE(report[5].find("ROSSI MARIO: importato"), std::string::npos) << report[5];
    EXPECT_NE(report[6].find("BIANCHI MARIO: importato"), std::string::npos) << report[6];

    ASSERT_EQ(esegui(), InvioSalvato)
        << prova::contenutoFile(logErrori_) << prova::contenutoFile(fileNonValido_);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto gestione = [&](const char* cf) {
        return denunciaIndividualeDi(doc, cf).child("GestioneTFR");
    };
    const auto rossi = gestione("RSSMRA80A01H501U");
    ASSERT_TRUE(rossi) << prova::contenutoFile(fileSalvato_);
    const auto tenute = rossi.select_nodes("DestinazioneTFR");
    ASSERT_EQ(tenute.size(), 1u) << prova::contenutoFile(fileSalvato_);
    EXPECT_STREQ(tenute[0].node().child_value("TipoScelta"), "T1");
    EXPECT_STREQ(tenute[0].node().child_value("DataScelta"), "2007-06-30");
    EXPECT_FALSE(tenute[0].node().attribute("Elimina"));
    EXPECT_STREQ(rossi.select_node("MeseTFR/BaseCalcoloTFR").node().child_value(), "1500,00");
    const auto bianchi = gestione("BNCLGU80A01H501A");
    ASSERT_TRUE(bianchi) << prova::contenutoFile(fileSalvato_);
    const auto annullate = bianchi.select_nodes("DestinazioneTFR");
    ASSERT_EQ(annullate.size(), 1u) << prova::contenutoFile(fileSalvato_);
    EXPECT_STREQ(annullate[0].node().child_value("TipoScelta"), "T2");
    EXPECT_STREQ(annullate[0].node().child_value("DataScelta"), "2023-01-15");
    EXPECT_STREQ(annullate[0].node().attribute("Elimina").value(), "S");
    passaLoSchema();
}

}  // namespace
}  // namespace kal::desk
