#pragma once
// The pay data of one worker's month written through the export engine, for the tests of the
// DatiRetributivi family: a test data root with the month's work archives of company 0001, a map
// given by the test, the section handler of the pay data, and the worker's records by key.

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "filing_desk/file/lettori_dati_retributivi.hpp"
#include "platform/base/file.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/descrittori.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::desk::prova {

// The section handler as the builder runs it for these elements: the pay-data family first;
// every other element is written as mapped.
class GestoreRetributivi : public xml::AscoltatoreEsportazione {
  public:
    void BeforeExportSezione(xml::SezioneEsportazione& oSezione, bool& Cancel) override {
        if (prima) prima(oSezione.Nome());
        if (lettori != nullptr) lettori->fnGestisciSezione(oSezione, Cancel);
    }
    void AfterExportSezione(xml::SezioneEsportazione&) override {}
    void OnAfterSave(const std::string&) override {}
    void OnError(int, const std::string& testo) override { errori.push_back(testo); }

    LettoriDatiRetributivi* lettori = nullptr;
    // Called with each element's name before the handler answers.
    std::function<void(const std::string&)> prima;
    std::vector<std::string> errori;
};

// A worker of March of the given year in position 1111111111, element 1, with the export engine
// on the given map and the pay-data readers on the walk's records.
class InvioRetributiviBase : public ::testing::Test {
  public:
    static constexpr const char* CF = "RSSMRA80A01H501U";
    static constexpr const char* MATRICOLA = "1111111111";

    // The fields of a record to set by name.
    struct Campi {
        std::vector<std::pair<std::string, std::string>> valori;
    };

  protected:
    InvioRetributiviBase(const char* mappa, long anno) : mappa_(mappa), anno_(anno) {}

    void SetUp() override {
        ASSERT_TRUE(pds_.ApriDescrittore("lavmente"));
        radice_.cartellaDati("/usr/lav/0001");
        for (const char* nome : {"tele_r", "tele_p", "tele_rv", "tele_s", "tele_cg"})
            ASSERT_GT(
                base::MCopy((std::string("/usr/lav/idx/") + nome + ".*").c_str(), "/usr/lav/0001"),
                0);
        const std::string mappa = radice_.cartella() + "/mappa.xml";
        std::ofstream(mappa) << mappa_;
        bool caricata = false;
        motore_.CaricaMappa(mappa, caricata);
        ASSERT_TRUE(caricata);
        motore_.ImpostaAscoltatore(&gestore_);
        ASSERT_TRUE(motore_.ApriDocumento(percorso_));
        ASSERT_TRUE(arcTeleR_.OpenTable("/usr/lav/0001/tele_r", 3, 2));
        ASSERT_TRUE(arcTeleP_.OpenTable("/usr/lav/0001/tele_p", 3, 2));
        recAtele_ = pds_.RecordVuoto(3);
        recMtele_ = pds_.RecordVuoto(4);
        recTeleR_ = pds_.RecordVuoto(5);
        recTeleP_ = pds_.RecordVuoto(6);
        recTeleR_->ImpostaNumeroArchivio(arcTeleR_.NumeroArchivio());
        recTeleP_->ImpostaNumeroArchivio(arcTeleP_.NumeroArchivio());
        lavoratore("DC");
        lettori_ = std::make_unique<LettoriDatiRetributivi>(StatoInvioRetributivi{
            motore_, pds_, anno_, mese_, azienda_, recAtele_, recMtele_, recTeleR_, recTeleP_,
            trUniQuaSel_, illeggibile_, illeggibileNelGiro_, false});
        gestore_.lettori = lettori_.get();
    }

    // The worker record of the month, as the walk loads it into record 4. The qualification and
    // contract type of the zero rules sit in bytes the fixture gives them.
    void lavoratore(const char* tipo, const char* qualifica = "", const char* contratto = "",
                    const char* sportivo = "") {
        recMtele_->Svuota();
        recMtele_->Campo("MTTR_PER")->ImpostaValore(tipo);
        recMtele_->Campo("MTANNO")->ImpostaIntero(anno_);
        recMtele_->Campo("MTMESE")->ImpostaIntero(mese_);
        recMtele_->Campo("MTMATRINPS")->ImpostaValore(MATRICOLA);
        recMtele_->Campo("MTCFDIP")->ImpostaValore(CF);
        recMtele_->Campo("MTNUMELE")->ImpostaIntero(1);
        recMtele_->Campo("MT_SPORTIVO_SPETTACOLO")->ImpostaValore(sportivo);
        auto* r4 = motore_.RecordMappa(4);
        r4->Svuota();
        r4->ImpostaBuffer(recMtele_->Buffer());
        for (const pds::Campo* c : {&pds::mtele::MTDQUAL2, &pds::mtele::MTDTIPCON})
            if (r4->Campo(c->nome) == nullptr)
                r4->AggiungiCampo(c->nome, 0, c->offset, c->lunghezza, c->lunghezza, 0);
        r4->Campo("MTDQUAL2")->ImpostaValore(qualifica);
        r4->Campo("MTDTIPCON")->ImpostaValore(contratto);
    }

    // A pay-data record of the worker's month in tele_r: kind and period letters, number, and
    // the fields to set by name.
    void teleR(const char* tipo, long numero, const Campi& campi = {}) {
        salva(arcTeleR_, 5, "TR", tipo, numero, campi, {});
    }

    // A record of the worker's month in tele_p; `dati`, when given, writes the rest of it.
    void teleP(const char* tipo, long numero, const Campi& campi = {},
               const std::function<void(toolbox::AISRecord&)>& dati = {}) {
        salva(arcTeleP_, 6, "TP", tipo, numero, campi, dati);
    }

    // Writes the worker's individual declaration and answers it.
    pugi::xml_node denuncia() {
        bool esito = false;
        motore_.EsportaSezione("DenunciaIndividuale", 5, esito);
        EXPECT_TRUE(esito);
        EXPECT_TRUE(gestore_.errori.empty()) << gestore_.errori.front();
        return motore_.Documento().document_element().child("DenunciaIndividuale");
    }

    static std::vector<std::string> testi(pugi::xml_node nodo, const char* xpath) {
        std::vector<std::string> v;
        for (const auto& n : nodo.select_nodes(xpath))
            v.emplace_back(n.node().child_value());
        return v;
    }

    testing::RadiceTemporanea radice_{true};
    toolbox::PdsDescrittore pds_;
    xml::MotoreEsportazioneXml motore_;
    GestoreRetributivi gestore_;
    std::string percorso_;
    toolbox::AISArchivio arcTeleR_;
    toolbox::AISArchivio arcTeleP_;
    const char* mappa_;
    long anno_;
    long mese_ = 3;
    long azienda_ = 1;
    std::unique_ptr<toolbox::AISRecord> recAtele_, recMtele_, recTeleR_, recTeleP_;
    std::string trUniQuaSel_;
    bool illeggibile_ = false;
    bool illeggibileNelGiro_ = false;
    std::unique_ptr<LettoriDatiRetributivi> lettori_;

    // The worker's key under the archive's field prefix, the fields (which may name another
    // worker or month), then the record saved.
    void salva(toolbox::AISArchivio& arc, int layout, const std::string& prefisso, const char* tipo,
               long numero, const Campi& campi,
               const std::function<void(toolbox::AISRecord&)>& dati) {
        auto r = pds_.RecordVuoto(layout);
        r->ImpostaNumeroArchivio(arc.NumeroArchivio());
        r->Campo(prefisso + "TR_PER")->ImpostaValore(tipo);
        r->Campo(prefisso + "ANNO")->ImpostaIntero(anno_);
        r->Campo(prefisso + "MESE")->ImpostaIntero(mese_);
        r->Campo(prefisso + "MATRINPS")->ImpostaValore(MATRICOLA);
        r->Campo(prefisso + "CFDIP")->ImpostaValore(CF);
        r->Campo(prefisso + "NUMELE")->ImpostaIntero(1);
        r->Campo(prefisso + "DATRET")->ImpostaIntero(numero);
        for (const auto& [campo, valore] : campi.valori)
            ASSERT_TRUE(r->Campo(campo)->ImpostaValore(valore)) << campo;
        if (dati) dati(*r);
        ASSERT_EQ(r->Save(1), 0);
    }
};

}  // namespace kal::desk::prova
