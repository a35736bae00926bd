#include "platform/ui/motore_stampa.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include <fmt/format.h>

#include "platform/base/messaggi.hpp"
#include "platform/core/nomi.hpp"
#include "platform/env/ambiente.hpp"

namespace kal::ui {

namespace {

using core::stessoNome;

// The format file: the path as given, else the file of that name in its folder whatever the
// letter case.
std::string fileFormato(const std::string& percorso) {
    namespace fs = std::filesystem;
    const fs::path p = env::normalizzaSeparatori(percorso);
    std::error_code ec;
    if (fs::is_regular_file(p, ec)) return p.string();
    const fs::path cartella = p.parent_path().empty() ? fs::path(".") : p.parent_path();
    for (const auto& voce : fs::directory_iterator(cartella, ec))
        if (stessoNome(voce.path().filename().string(), p.filename().string()))
            return voce.path().string();
    return p.string();
}

std::string nomeSenzaEstensione(const std::string& percorso) {
    return std::filesystem::path(percorso).stem().string();
}

}  // namespace

void FileRecordStampa::ImpostaBuffer(std::string_view dati) {
    std::fill(buffer_.begin(), buffer_.end(), '\0');
    std::copy_n(dati.begin(), std::min(dati.size(), buffer_.size()), buffer_.begin());
    ++numeroRecord_;
}

void FileRecordStampa::Svuota() {
    std::fill(buffer_.begin(), buffer_.end(), '\0');
    ++numeroRecord_;
}

MotoreStampa::MotoreStampa() = default;
MotoreStampa::~MotoreStampa() = default;

bool MotoreStampa::ImpostaStampante(std::string_view dispositivo, std::string_view driver,
                                    std::string_view porta) {
    if (!consegnaStampa().stampanteDisponibile(dispositivo)) {
        errore_ = fmt::format("stampante non disponibile: {}", dispositivo);
        return false;
    }
    destinazione_.stampante = std::string(dispositivo);
    return true;
}

bool MotoreStampa::ApriFormato(const std::string& percorso) {
    ChiudiReport();
    auto formato = fnLeggiFormatoStampa(fileFormato(percorso), errore_);
    if (!formato) return false;
    formato_ = std::make_unique<FormatoStampa>(std::move(*formato));
    for (const DefinizioneArea& a : formato_->aree)
        aree_.emplace_back(a);
    for (const DefinizioneRecord& r : formato_->record)
        record_.emplace_back(r);
    destinazione_.nomeDocumento = nomeSenzaEstensione(formato_->percorso);
    documento_ = DocumentoStampa{formato_->pagina, {}};
    trascrizione_.clear();
    trascrizione_.push_back("formato " + destinazione_.nomeDocumento);
    return true;
}

bool MotoreStampa::IniziaStampa(int tipoUscita, int copie, uint32_t finestra) {
    if (formato_ == nullptr) return false;
    if (iniziato_ && !documento_.pagine.empty()) return true;
    if (tipoUscita == USCITA_STAMPANTE && destinazione_.stampante.empty()) {
        errore_ = "nessuna stampante scelta";
        return false;
    }
    destinazione_.tipoUscita = tipoUscita;
    destinazione_.copie = std::max(1, copie);
    destinazione_.finestra = finestra;
    iniziato_ = true;
    trascrizione_.push_back(
        fmt::format("inizio uscita={} copie={}", destinazione_.tipoUscita, destinazione_.copie));
    return true;
}

AreaStampa* MotoreStampa::Area(std::string_view nome) {
    for (AreaStampa& a : aree_)
        if (stessoNome(a.Nome(), nome)) return &a;
    return nullptr;
}

FileRecordStampa* MotoreStampa::FileRecord(std::string_view nome) {
    for (FileRecordStampa& r : record_)
        if (stessoNome(r.Nome(), nome)) return &r;
    return nullptr;
}

const std::string& MotoreStampa::FileSezioni() const {
    static const std::string nessuno;
    return formato_ != nullptr ? formato_->fileSezioni : nessuno;
}

int MotoreStampa::AltezzaUtile() const {
    if (formato_ == nullptr) return 0;
    const DefinizionePagina& p = formato_->pagina;
    return p.altezza - p.superiore - p.inferiore;
}

void MotoreStampa::nuovaPagina() {
    const int numero = NumeroPagina() + 1;
    if (eventi_ != nullptr) eventi_->WillNewPage(numero);
    documento_.pagine.emplace_back();
    paginaAperta_ = true;
    usata_ = 0;
    trascrizione_.push_back(fmt::format("pagina {}", numero));
}

// The foot areas (kind 5) close each page at its bottom.
void MotoreStampa::chiudiPagina() {
    if (!paginaAperta_) return;
    int fondo = AltezzaUtile();
    for (auto it = aree_.rbegin(); it != aree_.rend(); ++it)
        if (it->Tipo() == 5 && it->Altezza() > 0) {
            fondo -= it->Altezza();
            disponi(*it, fondo, it->Altezza());
        }
    paginaAperta_ = false;
    // The pending areas are printed again on the next page.
    for (AreaStampa& a : aree_)
        if (a.Tipo() == 2) a.Stampata(false);
}

std::string MotoreStampa::testoVoce(const AreaStampa& area, const VoceArea& voce) {
    switch (voce.tipo) {
        case TipoVoce::Testo:
            return voce.testo;
        case TipoVoce::NumeroPagina:
            return std::to_string(NumeroPagina());
        case TipoVoce::CampoLavoro: {
            std::string testo;
            if (const FileRecordStampa* r = FileRecord(voce.fileRecord);
                r != nullptr && voce.campo != nullptr)
                testo =
                    fnValoreCampoStampa(r->Buffer().data(), static_cast<int>(r->Buffer().size()),
                                        *voce.campo, voce.base, "");
            if (eventi_ != nullptr) eventi_->WillPrintField(area.Nome(), voce.testo, testo);
            return testo;
        }
        case TipoVoce::Campo: {
            const FileRecordStampa* r = FileRecord(voce.fileRecord);
            if (r == nullptr || voce.campo == nullptr) return {};
            bool secondaria = false;
            if (!voce.mascheraSecondaria.empty() && eventi_ != nullptr)
                eventi_->UseSecondaryMaskField(voce, secondaria);
            return fnValoreCampoStampa(r->Buffer().data(), static_cast<int>(r->Buffer().size()),
                                       *voce.campo, voce.base,
                                       secondaria ? voce.mascheraSecondaria : voce.maschera);
        }
        case TipoVoce::Linea:
            break;
    }
    return {};
}

void MotoreStampa::disponi(const AreaStampa& area, int top, int altezza) {
    const DefinizionePagina& p = formato_->pagina;
    PaginaDocumento& pagina = documento_.pagine.back();
    std::string testi;
    for (const VoceArea& v : area.Campi()) {
        if (v.y >= altezza) continue;  // clipped at the area's bottom
        ElementoPagina e;
        e.tipo = v.tipo == TipoVoce::Linea ? TipoVoce::Linea : TipoVoce::Testo;
        e.x = p.sinistro + v.x;
        e.y = p.superiore + top + v.y;
        e.larghezza = v.larghezza;
        e.altezza = std::min(v.altezza, altezza - v.y);
        e.stile = v.stile;
        if (e.tipo == TipoVoce::Testo) {
            e.testo = testoVoce(area, v);
            if (!testi.empty()) testi += '|';
            testi += e.testo;
            if (e.testo.empty()) continue;
        }
        pagina.elementi.push_back(std::move(e));
    }
    trascrizione_.push_back(
        fmt::format("area {} {} top={} h={}: {}", area.Nome(), area.Tipo(), top, altezza, testi));
}

bool MotoreStampa::StampaArea(std::string_view nome, int riserva, int tipo) {
    if (formato_ == nullptr || !iniziato_) return false;
    AreaStampa* area = nullptr;
    for (AreaStampa& a : aree_)
        if (a.Tipo() == tipo && stessoNome(a.Nome(), nome) && !(tipo == 2 && a.Stampata())) {
            area = &a;
            break;
        }
    if (area == nullptr) return true;
    // An area shown once per record: asked again for the same record, it is already there.
    const FileRecordStampa* record =
        area->UnaVoltaPerRecord().empty() ? nullptr : FileRecord(area->UnaVoltaPerRecord());
    if (record != nullptr && record->NumeroRecord() == area->RecordMostrato()) {
        trascrizione_.push_back("gia' stampata " + area->Nome());
        return true;
    }
    bool annulla = false;
    if (eventi_ != nullptr) eventi_->BeforeStampaArea(area->Nome(), annulla);
    // A job that keeps a block together cancels its heading where the block would not fit: the
    // area is not printed, and the caller goes on as for an area without room.
    if (annulla) {
        trascrizione_.push_back("annullata " + area->Nome());
        return false;
    }
    if (!paginaAperta_) nuovaPagina();
    const int altezza = area->Altezza();
    if (usata_ + altezza > AltezzaUtile() - riserva) {
        if (usata_ > 0) {
            trascrizione_.push_back("senza spazio " + area->Nome());
            return false;
        }
        // A fresh page takes any area: what does not fit is cut at the page bottom.
        const int posto = std::max(0, AltezzaUtile() - riserva);
        base::segnalaDiagnostica(
            fmt::format("Area {} del formato {} piu' alta della pagina: "
                        "stampata tagliata",
                        area->Nome(), destinazione_.nomeDocumento));
        trascrizione_.push_back("tagliata " + area->Nome());
        disponi(*area, 0, posto);
        usata_ = posto;
        area->Stampata(true);
        if (record != nullptr) area->RecordMostrato(record->NumeroRecord());
        return true;
    }
    disponi(*area, usata_, altezza);
    usata_ += altezza;
    area->Stampata(true);
    if (record != nullptr) area->RecordMostrato(record->NumeroRecord());
    return true;
}

void MotoreStampa::Avanza() {
    if (!paginaAperta_ || usata_ == 0) return;
    chiudiPagina();
}

bool MotoreStampa::FineStampa() {
    if (!iniziato_) return true;
    chiudiPagina();
    iniziato_ = false;
    trascrizione_.push_back(fmt::format("fine pagine={}", documento_.pagine.size()));
    if (documento_.pagine.empty()) return true;
    fileScritto_.clear();
    const bool consegnato = consegnaStampa().consegna(documento_, destinazione_, fileScritto_);
    documento_.pagine.clear();
    return consegnato;
}

void MotoreStampa::ChiudiReport() {
    if (iniziato_) FineStampa();
    formato_.reset();
    aree_.clear();
    record_.clear();
    paginaAperta_ = false;
    usata_ = 0;
}

}  // namespace kal::ui
