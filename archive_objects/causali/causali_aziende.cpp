// The causals the companies of the accounting side keep among their preferred ones.

#include <exception>
#include <string>

#include "archive_objects/causali/causali.hpp"
#include "archive_objects/causali/personalizzazioni_causali.hpp"
#include "platform/descriptors/uniarc01/causali.hpp"

namespace kal::archivi {

namespace {

CreaArchivioPresetAzienda& creatorePreset() {
    static CreaArchivioPresetAzienda crea;
    return crea;
}

constexpr const char* CORSA_CAUSALI_AZIENDE = "cUniBusCAUSAB.Load_Cau_Azie";
constexpr const char* LOAD_PREFERITI = "cUniBusCAUSAB.Load_Causa";
// The parts of the preset archive's key 0 after the record kind.
constexpr int PARTI_CHIAVE_PRESET = 5;

}  // namespace

void impostaCreaArchivioPresetAzienda(CreaArchivioPresetAzienda crea) {
    creatorePreset() = std::move(crea);
}

class cUniBusCAUSAB::AscoltatorePreset : public AscoltatoreLink {
  public:
    explicit AscoltatorePreset(cUniBusCAUSAB& causali) : causali_(causali) {}
    void OnLoad(const std::string& idLoad, int& azione, std::string&) override {
        causali_.m_oLinkObjCntPre_OnLoad(idLoad, azione);
    }

  private:
    cUniBusCAUSAB& causali_;
};

// Here, where the companions' classes are complete.
cUniBusCAUSAB::cUniBusCAUSAB()
    : IUniBusArchivio({"cUniBusCAUSAB", ID_CAUSALI_BLINDATE, pds::uniarc01::causali::LAYOUT}) {}

cUniBusCAUSAB::~cUniBusCAUSAB() = default;

void cUniBusCAUSAB::altraCorsa(const std::string& testo) {
    if (testo == CORSA_CAUSALI_AZIENDE) Progress()->ImpostaResult(fnElaboraCausali());
}

int cUniBusCAUSAB::LoadCausaliMovimentate() {
    const std::string testoMembro = membro(".LoadCausaliMovimentate()");
    int esito = 1;
    try {
        if (progressProprio() && Progress()->Visible()) {
            Progress()->ImpostaResult(std::nullopt);
            Progress()->Run(CORSA_CAUSALI_AZIENDE);
            esito = Progress()->Result().value_or(1);
        } else {
            esito = fnElaboraCausali();
        }
        if (esito < 0) Error()->AddIsamError(testoMembro, 0, "", "", "", ERR_ARCHIVIO);
    } catch (...) {
        Error()->AddError(testoMembro);
    }
    return esito;
}

int cUniBusCAUSAB::fnElaboraCausali() {
    int esito = 1;
    try {
        if (!preset_) {
            if (!creatorePreset())
                throw ErroreArchivio(
                    ERR_ARCHIVIO,
                    "l'oggetto " + std::string(PROGID_PRESET_AZIENDA) + " non \xe8 installato");
            preset_ = creatorePreset()();
            if (!preset_) throw ErroreArchivio(ERR_ARCHIVIO);
            preset_->ImpostaError(Error());
            preset_->ImpostaProgress(Progress());
            ascoltatorePreset_ = std::make_unique<AscoltatorePreset>(*this);
            preset_->LinkObject()->Aggiungi(*ascoltatorePreset_);
        }
        if (!anagraficheAziende_) {
            anagraficheAziende_ = creaArchivioMovimentiIva(PROGID_AZIENDE_CONTABILITA);
            anagraficheAziende_->ImpostaError(Error());
            anagraficheAziende_->ImpostaProgress(Progress());
        }
        aziende_ = std::make_shared<Movimentati>();
        causaliAziende_ = std::make_shared<Movimentati>();
        // A record that failed in an earlier run does not fail this one.
        erroreOnLoad_ = false;
        auto& aziende = *anagraficheAziende_;
        try {
            if (aziende.IsArchivioClosed()) aziende.OpenArchivio();
            if (aziende.IsArchivioClosed()) {
                Error()->Trace().push_back(membro(".fnApriArchiviElaboraCausali"));
                esito = -1;
            }
        } catch (...) {
            Error()->AddError(membro(".fnApriArchiviElaboraCausali"));
            esito = -1;
        }
        if (esito != -1) {
            const std::string tipo = aziende.TipoRecordAzienda();
            aziende.SetKey0({testo(tipo), Valore{}}, false);
            aziende.SetKey0({testo(tipo), int32_t{cUniEnv01::MAX_INT}}, true);
            esito = aziende.Load("LoadAziende", true);
            if (esito != -1) {
                for (const std::string& buffer : aziende.BufferItems()) {
                    aziende.ImpostaItem(buffer);
                    const int32_t codice = aziende.FldCodice();
                    Progress()->SetText(2,
                                        std::to_string(codice) + " " + aziende.FldRagioneSociale());
                    esito = fnElaboraPreferiti(codice);
                }
            }
        }
        try {
            aziende.CloseArchivio();
            preset_->CloseArchivio();
        } catch (...) {
            Error()->AddError(membro(".sbChiudiArchiviElaboraCausali"));
        }
        if (esito == -1) Error()->Trace().push_back(membro(".fnElaboraCausali"));
    } catch (...) {
        Error()->AddError(membro(".fnElaboraCausali"));
        esito = -1;
    }
    return esito;
}

int cUniBusCAUSAB::fnElaboraPreferiti(int32_t azienda) {
    int esito = -1;
    try {
        auto& preset = *preset_;
        if (preset.CodiceAzienda() != azienda) preset.CloseArchivio();
        if (preset.Handle() < 0) {
            preset.ImpostaCodiceAzienda(azienda);
            preset.OpenArchivio(1, 1, 0);
        }
        if (preset.Handle() >= 0) {
            const std::string tipo = preset.TipoRecordPreferitiCausale();
            std::vector<Valore> inizio{testo(tipo)};
            std::vector<Valore> fine{testo(tipo)};
            for (int k = 0; k < PARTI_CHIAVE_PRESET; ++k) {
                inizio.emplace_back();
                fine.emplace_back(int32_t{cUniEnv01::MAX_INT});
            }
            preset.SetKey0(inizio, false);
            preset.SetKey0(fine, true);
            const int caricati = preset.Load(LOAD_PREFERITI);
            preset.CloseArchivio();
            esito = erroreOnLoad_ || caricati == -1 ? -1 : 1;
        }
    } catch (...) {
        Error()->AddError(membro(".fnElaboraPreferiti"));
        esito = -1;
    }
    if (esito == -1) Error()->Trace().push_back(membro(".fnElaboraPreferiti"));
    return esito;
}

void cUniBusCAUSAB::m_oLinkObjCntPre_OnLoad(const std::string& idLoad, int& azione) {
    try {
        if (idLoad != LOAD_PREFERITI) return;
        const int32_t causale = preset_->FldCodiceCausale();
        if (causale <= 0) return;
        const int32_t azienda = anagraficheAziende_->FldCodice();
        sbAggiungi(*aziende_, azienda, causale);
        sbAggiungi(*causaliAziende_, causale, azienda);
    } catch (const std::exception& e) {
        if (Error()->ErrorCount() != 0)
            Error()->Trace().push_back(membro(".m_oLinkObjCntPre_OnLoad"));
        else
            Error()->AddIsamError(membro(".m_oLinkObjCntPre_OnLoad"), 0, e.what(), "", "",
                                  ERR_ARCHIVIO);
        erroreOnLoad_ = true;
        azione = -1;
    }
}

}  // namespace kal::archivi
