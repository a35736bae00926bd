#include "archive_objects/comunicazioni/motivi_esclusione.hpp"

#include <fmt/format.h>

#include "archive_objects/base/vista.hpp"
#include "platform/descriptors/uniarc01/comunicazioni.hpp"

namespace kal::archivi {

namespace {

// The table has no archive file: the environment's identifier without a name.
constexpr int ID_MOTIVI = 4;

}  // namespace

cUniBusMOESCL::cUniBusMOESCL()
    : IUniBusArchivio({"cUniBusMOESCL", ID_MOTIVI, pds::uniarc01::motivi_esclusione::LAYOUT}) {
    ValorizzaMotivi();
}

void cUniBusMOESCL::ValorizzaMotivi() {
    try {
        motiviComunicazione_ = {
            "Soggetto escluso dalla comunicazione",
            "Operazione con codici IVA esclusi dalla comunicazione",
            "Nota di variazione priva dei riferimenti al doc. originario",
            "Autofattura",
            "Op. pagata/incassata con carta di credito, di debito o prepagata",
            "Compravendita immobile",
            "Importazione",
            "Esportazione",
            "Operazione con soggetto Black List",
            "Operazione oggetto di comunicazione all'anagrafe tributaria",
            "Altro",
            "Operazione effett. dallo stato, reg., prov., comuni, etc.",
            "Operazioni effettuate dai contribuenti minimi",
            "Operazione relativa a contratti di mutuo",
            "Operazione intracomunitaria",
            "Passaggio di beni tra attivita' separate",
            "Operazione con margine negativo",
            "Acquisto da operatore Repubblica San Marino (D.M. 24/12/1993)",
            "Contratto Leasing e Noleggio",
        };
        motiviEsterometro_ = {
            "Soggetto escluso dalla comunicazione",
            "Altro",
            "Autofattura",
            "Operazioni inviate tramite il Sistema di Interscambio",
        };
    } catch (...) {
        Error()->AddError(membro(".ValorizzaMotivi"));
    }
}

const std::vector<std::string>& cUniBusMOESCL::motivi() const {
    return tipoAdempimento_ == 1 ? motiviEsterometro_ : motiviComunicazione_;
}

std::string cUniBusMOESCL::GetMacro(int indice) const {
    return indice == 0   ? "MESCTIPOREC"
           : indice == 1 ? "MESCCODICE"
           : indice == 2 ? "MESCDESCRIZONE"
                         : "";
}

std::vector<int> cUniBusMOESCL::campiChiave(int chiave) const {
    if (chiave == 0) return {0, 1};
    if (chiave == 1) return {0, 2};
    return {};
}

int cUniBusMOESCL::OpenArchivio(int, int, int) {
    return -1;
}

int cUniBusMOESCL::Read(bool bloccato, bool riposiziona) {
    try {
        const auto& elenco = motivi();
        const int chiave = Archivio()->IndexKey();
        if (chiave == 0) {
            const int32_t codice = FldCodice();
            if (codice < 1 || codice > static_cast<int32_t>(elenco.size())) return 1;
            ImpostaFldDescrizione(elenco[static_cast<std::size_t>(codice - 1)]);
            return 0;
        }
        if (chiave == 1) {
            const std::string descrizione = FldDescrizione();
            for (std::size_t i = 0; i < elenco.size(); ++i) {
                if (elenco[i] == descrizione) {
                    ImpostaFldCodice(static_cast<int32_t>(i + 1));
                    return 0;
                }
            }
        }
        return 1;
    } catch (...) {
        Error()->AddError(
            membro(fmt::format(".Read(Locked= {} Reposition = {})", bloccato ? "True" : "False",
                               riposiziona ? "True" : "False")));
        return -1;
    }
}

void cUniBusMOESCL::SetKey0(const std::string& t, int32_t codice, bool filtro) {
    SetKey(0, {testo(t), codice}, filtro);
}
void cUniBusMOESCL::SetKey1(const std::string& t, const std::string& d, bool filtro) {
    SetKey(1, {testo(t), testo(d)}, filtro);
}
int cUniBusMOESCL::FilterKey0(const std::string& t, int32_t codice) {
    return FilterKey(0, {testo(t), codice});
}
int cUniBusMOESCL::FilterKey1(const std::string& t, const std::string& d) {
    return FilterKey(1, {testo(t), testo(d)});
}

std::string cUniBusMOESCL::GetItemKey(const std::string& t, int32_t codice) {
    try {
        if (!t.empty()) return fmt::format("K|{}|{}", t, codice);
        return fmt::format("K|{}|{}", FldTipoRecord(), FldCodice());
    } catch (...) {
        Error()->AddError(membro(".GetItemKey()"));
        return {};
    }
}

std::string cUniBusMOESCL::testoItemAvanzamento() {
    return fmt::format("{} {}", FldTipoRecord(), FldCodice());
}

int cUniBusMOESCL::LoadIternal() {
    const auto& a = argomentiLoad();
    int esito = 1;
    auto& r = record();
    const bool bindingPrecedente = r.EnabledBinding();
    try {
        LinkObject()->StartLoad(a.idLoad);
        if (progressProprio()) {
            Progress()->SetText(1, "Caricamento motivi di esclusione");
            Progress()->SetText(2, "Lettura motivi di esclusione");
        }
        if (a.getItems) Items()->Clear();
        const bool visibile = Progress()->Visible();
        r.ImpostaEnabledBinding(a.enabledBinding);
        const int chiave = Archivio()->IndexKey();
        const auto& elenco = motivi();
        for (std::size_t n = 0; n < elenco.size(); ++n) {
            ImpostaFldTipoRecord("A");
            ImpostaFldCodice(static_cast<int32_t>(n + 1));
            ImpostaFldDescrizione(elenco[n]);
            if (visibile) Progress()->SetText(3, testoItemAvanzamento());
            int stato = 0;
            if (a.useFilter && (chiave == 0 || chiave == 1)) {
                auto& f = recordFiltro();
                const std::string tipo = f.Campo("MESCTIPOREC")->Valore();
                stato =
                    chiave == 0
                        ? FilterKey0(tipo, static_cast<int32_t>(f.Campo("MESCCODICE")->Intero()))
                        : FilterKey1(tipo, f.Campo("MESCDESCRIZONE")->Valore());
            }
            if (stato == -1) {
                if (Error()->ErrorCount() != 0) {
                    Error()->Trace().push_back(membro(".LoadIternal()"));
                    esito = -1;
                }
                break;
            }
            if (stato != 0) continue;
            std::string chiaveItem = a.getItems ? GetItemKey() : std::string{};
            int azione = 0;
            LinkObject()->CheckLoad(a.idLoad, azione, chiaveItem);
            if (azione == -1) break;
            if (azione != 0) continue;
            if (a.getItems) {
                auto item = std::make_shared<ItemRecord>();
                item->ImpostaBuffer(r.Buffer());
                item->ImpostaKey(chiaveItem);
                Items()->Add(std::move(item), itemSenzaChiave() ? std::string{} : chiaveItem);
            }
            esito = 0;
            LinkObject()->RecordLoaded(a.idLoad, chiaveItem);
        }
        r.ImpostaEnabledBinding(bindingPrecedente);
        LinkObject()->EndLoad(a.idLoad);
        return esito;
    } catch (...) {
        Error()->AddError(membro(".Load()"));
        return esito;
    }
}

int cUniBusMOESCL::VistaStatica(int, const std::string& bufferScelto) {
    try {
        if (!bufferScelto.empty()) record().ImpostaBuffer(bufferScelto);
        std::string scelta = FldDescrizione();
        if (!mostraListaStatica("Vista motivi di esclusione", "Descrizione", motivi(), scelta))
            return 1;
        ImpostaFldDescrizione(scelta);
        return 0;
    } catch (...) {
        Error()->AddError(membro(".VistaStatica"));
        return -1;
    }
}

std::optional<int16_t> cUniBusMOESCL::GetCodiceTabellaFromEnum(int32_t valore) const {
    // "Autofattura" is the fourth reason of one list and the third of the other; the value 20
    // is the cross-border list's reason sent through the Exchange System, fourth in both.
    constexpr int32_t AUTOFATTURA = 4;
    constexpr int32_t INTERSCAMBIO = 20;
    if (valore == AUTOFATTURA) return static_cast<int16_t>(tipoAdempimento_ == 1 ? 3 : 4);
    if (valore == INTERSCAMBIO) return int16_t{4};
    if (valore >= 1 && valore <= 19) return static_cast<int16_t>(valore);
    return std::nullopt;
}

}  // namespace kal::archivi
