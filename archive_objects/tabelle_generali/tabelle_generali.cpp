#include "archive_objects/tabelle_generali/tabelle_generali.hpp"

#include <fmt/format.h>

#include "archive_objects/base/codici_tabelle_generali.hpp"
#include "archive_objects/base/vista.hpp"
#include "platform/descriptors/uniarc01/tabelle_generali.hpp"

namespace kal::archivi {

namespace {

constexpr int ID_TABGEN = 19;

}  // namespace

cUniBusTabGen::cUniBusTabGen()
    : IUniBusArchivio({"cUniBusTabGen", ID_TABGEN, pds::uniarc01::tabelle_generali::LAYOUT}) {}

std::string cUniBusTabGen::TipoRecord(int32_t tipo) {
    return fnValueTipoTabellaFromEnum(tipo);
}

void cUniBusTabGen::ImpostaTipoTabella(int32_t tipo) {
    tipoTabella_ = tipo;
    if (tipo >= 1 && tipo <= 9 && tipo != 4) {
        auto r = Env()->LoadRecord(pds::uniarc01::tabelle_generali::LAYOUT);
        auto f = Env()->LoadRecord(pds::uniarc01::tabelle_generali::LAYOUT);
        impostaRecord(std::move(r), std::move(f));
        // A record renewed with the archive open is bound again only by the next opening.
        if (Record() != nullptr) Record()->ImpostaNumeroArchivio(-1);
    }
}

std::string cUniBusTabGen::GetMacro(int indice) const {
    static const char* const NOMI[] = {"TABGENTIPOREC", "TABGENANNO", "TABGENCODICE",
                                       "TABGENCODALFA", "TABGENDESCRIZ"};
    return indice >= 0 && indice < 5 ? NOMI[indice] : "";
}

std::vector<int> cUniBusTabGen::campiChiave(int chiave) const {
    if (chiave == 0) return {0, 1, 2};
    if (chiave == 1) return {0, 1, 3};
    return {};
}

void cUniBusTabGen::controlli(int operazione) {
    if (operazione == 0 && FldDescrizione().empty())
        AddMessage("TABGENDESCRIZ", "Campo 'Descrizione' non valorizzato.", LIVELLO_BLOCCANTE);
}

void cUniBusTabGen::SetKey0(const std::string& t, int32_t anno, int32_t codice, bool f) {
    SetKey(0, {testo(t), anno, codice}, f);
}
void cUniBusTabGen::SetKey1(const std::string& t, int32_t anno, const std::string& alfa, bool f) {
    SetKey(1, {testo(t), anno, testo(alfa)}, f);
}
int cUniBusTabGen::FilterKey0(const std::string& t, int32_t anno, int32_t codice) {
    return FilterKey(0, {testo(t), anno, codice});
}
int cUniBusTabGen::FilterKey1(const std::string& t, int32_t anno, const std::string& alfa) {
    return FilterKey(1, {testo(t), anno, testo(alfa)});
}

std::string cUniBusTabGen::GetItemKey(const std::string& t, int32_t anno, int32_t codice) {
    try {
        if (!t.empty()) return fmt::format("K|{}|{}|{}", t, anno, codice);
        return fmt::format("K|{}|{}|{}", FldTipoRecord(), FldAnno(), FldCodice());
    } catch (...) {
        Error()->AddError(membro(".GetItemKey()"));
        return {};
    }
}

std::string cUniBusTabGen::testoRecordAvanzamento() {
    return fmt::format("{} {} {}", FldTipoRecord(), FldAnno(), FldCodice());
}

std::string cUniBusTabGen::nomeVista(int tipoVista) const {
    switch (tipoVista) {
        case 1:
            return "UnitagV1";
        case 2:
        case 3:
            return "UnitagV0";
        case 4:
            return "UnitagV2";
        default:
            return {};
    }
}

int cUniBusTabGen::Vista(int tipoVista, bool syncBuffer, std::string* bufferScelto,
                         const std::string& nome, const std::string& percorso, int chiave) {
    try {
        std::string buffer =
            bufferScelto && !bufferScelto->empty() ? *bufferScelto : record().Buffer();
        buffer.resize(8192, ' ');
        auto& f = recordFiltro();
        f.ImpostaBuffer(buffer);
        f.Campo("TABGENFILTROTAB")->ImpostaValore(TipoRecord(tipoTabella_));
        f.Campo("TABGENFILTROANN")->ImpostaIntero(tipoTabella_ == 4 ? annoTabella_ : 0);
        buffer.replace(0, f.Buffer().size(), f.Buffer());
        const std::string vista = nome.empty() ? GetPdsNameVista(tipoVista, false) : nome;
        const std::string archivio = percorso.empty() ? GetPathArchivio(false) : percorso;
        // The table's description is the view's title; the extended view of type 3 shows the
        // definition's third column alone.
        ImpostazioneVista impostazione;
        impostazione.titolo = fnDescrizioneTipoTabella(tipoTabella_);
        if (tipoVista == 3) impostazione.colonnaDefinizione = 3;
        std::string mostrato = buffer;
        int esito = mostraVista(vista, mostrato, archivio, chiave, impostazione);
        if (tipoVista == 3) {
            esito = 0;
        } else if (esito == 0) {
            buffer = mostrato;
        }
        if (esito != 0) return esito;
        if (syncBuffer) record().ImpostaBuffer(buffer);
        if (bufferScelto) *bufferScelto = buffer;
        return 0;
    } catch (...) {
        Error()->AddError(membro(".Vista(" + nome + ")"));
        return -1;
    }
}

int cUniBusTabGen::ReadTabella(int32_t codice, const std::string& alfa, int32_t anno, bool bloccato,
                               bool riposiziona) {
    const std::string testoMembro = membro(".ReadTabella()");
    int esito = 1;
    try {
        const int chiave = alfa.empty() ? 0 : 1;
        UsoArchivio uso(*this, chiave, true);
        if (!uso.aperto()) {
            esito = -1;
        } else {
            if (chiave == 0)
                SetKey0(TipoRecord(tipoTabella_), anno, codice);
            else
                SetKey1(TipoRecord(tipoTabella_), anno, alfa);
            esito = Read(bloccato, riposiziona);
        }
    } catch (...) {
        Error()->AddError(testoMembro);
    }
    if (esito == -1) Error()->Trace().push_back(testoMembro);
    return esito;
}

int32_t cUniBusTabGen::GetLastCodice(bool sincronizza) {
    int32_t esito = 0;
    toolbox::AISArchivio secondo;
    if (secondo.OpenTable(GetPathArchivio(false), 1, 1)) {
        toolbox::AISRecord r(pds::uniarc01::tabelle_generali::tracciato);
        r.ImpostaNumeroArchivio(secondo.NumeroArchivio());
        const int stato = r.MoveLast();
        esito = stato == 0  ? static_cast<int32_t>(r.Campo("TABGENCODICE")->Intero())
                : stato > 0 ? 0
                            : -1;
        secondo.Chiudi();
    }
    if (sincronizza) ImpostaFldCodice(esito);
    return esito;
}

}  // namespace kal::archivi
