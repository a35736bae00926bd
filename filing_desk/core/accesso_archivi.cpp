#include "filing_desk/core/accesso_archivi.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "filing_desk/core/campi_record.hpp"
#include "filing_desk/core/titolo_applicazione.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_label.hpp"

namespace kal::desk {

namespace {

void erroreApertura(const std::string& testo) {
    base::Messaggio messaggio;
    messaggio.genere = base::GenereMessaggio::Errore;
    messaggio.testo = testo;
    messaggio.titolo = TitoloApplicazione();
    base::servizioMessaggi().mostra(messaggio);
}

// The detail archives: the layout's first field names the progressive field emptied for the
// search and the characters of the parent's key.
struct Genitore {
    const char* primoCampo;
    const char* progressivo;
    std::size_t prefisso;
};
constexpr Genitore genitori[] = {
    {"TDATR", "TDAPROREC", 16},
    {"TRVTR_PER", "TRVPROREC", 36},
    {"TSTR_PER", "TSPROREC", 36},
    {"TCCTR", "TCCPROREC", 18},
};

}  // namespace

std::string fnPercorsoArchivioAzienda(int32_t codiceAzienda, std::string_view nome) {
    return fmt::format("{}/lav/{:04d}/{}", env::radiceDati(), codiceAzienda, nome);
}

bool fnApriArchivioAzienda(std::unique_ptr<toolbox::AISArchivio>& archivio, int32_t codiceAzienda,
                           std::string_view nome, int32_t modoApertura, int32_t tipoBlocco,
                           int16_t chiave) {
    archivio = std::make_unique<toolbox::AISArchivio>();
    if (archivio->OpenTable(fnPercorsoArchivioAzienda(codiceAzienda, nome), modoApertura,
                            tipoBlocco, chiave))
        return true;
    erroreApertura(fmt::format("Errore <{}> in apertura archivio.", archivio->ErroreIsam()));
    return false;
}

bool fnApriArchivio(const std::string& percorso, std::unique_ptr<toolbox::AISArchivio>& archivio,
                    int32_t modoApertura, int32_t tipoBlocco, int32_t chiave) {
    archivio = std::make_unique<toolbox::AISArchivio>();
    if (archivio->OpenTable(percorso, modoApertura, tipoBlocco, chiave)) return true;
    erroreApertura(
        fmt::format("Errore <{}> in apertura archivio <{}>.", archivio->ErroreIsam(), percorso));
    return false;
}

void sbChiudiArchivio(std::unique_ptr<toolbox::AISArchivio>& archivio) {
    if (archivio != nullptr) archivio->Chiudi();
    archivio.reset();
}

void sbChiudiArchivioAzienda(std::unique_ptr<toolbox::AISArchivio>& archivio) {
    sbChiudiArchivio(archivio);
}

bool fnLeggiRecordRPTeleR(int16_t codiceAzienda, const std::string& chiave, std::string& record) {
    toolbox::AISArchivio archivio;
    archivio.OpenTable(fnPercorsoArchivioAzienda(codiceAzienda, "tele_r"), 1, 1);
    if (archivio.NumeroArchivio() < 0) return false;
    toolbox::AISRecord riga(static_cast<int>(chiave.size()));
    riga.AggiungiCampo("TRTR_PER", 0, pds::tele_r::TRTR_PER.offset, pds::tele_r::TRTR_PER.lunghezza,
                       2, 0);
    riga.ImpostaNumeroArchivio(archivio.NumeroArchivio());
    riga.ImpostaBuffer(chiave);
    riga.Campo("TRTR_PER")->ImpostaValore("RP");
    if (riga.Reposition() != 0) return false;
    record = riga.Buffer();
    return true;
}

void sbRilasciaEtichetteControlli(const std::vector<QWidget*>& controlli) {
    for (QWidget* controllo : controlli)
        if (auto* etichetta = qobject_cast<ui::KalLabel*>(controllo))
            etichetta->KalControl(nullptr);
}

void sbInvertiFlagTmpBrowse(toolbox::AISRecord& record) {
    if (toolbox::RecordField* f = record.Campo(CAMPO_TMP_BROWSE))
        f->ImpostaValore(f->Valore() == "0" ? "1" : "0");
}

bool fnAggiungiCampoTmpBrowse(toolbox::AISRecord& record, const std::string& nomeCampo) {
    if (fnEsisteCampoRecord(nomeCampo, record) || record.NumeroCampi() == 0) return false;
    const toolbox::RecordField* ultimo = record.Campo(record.NumeroCampi() - 1);
    fnAggiungiCampoFlag(record, nomeCampo, ultimo->Offset() + ultimo->Lunghezza());
    return fnEsisteCampoRecord(nomeCampo, record);
}

void sbStringaInArrayByte(std::span<uint8_t> buffer, std::string_view testo) {
    if (buffer.empty()) return;
    const std::size_t n = std::min(testo.size(), buffer.size() - 1);
    for (std::size_t i = 0; i < n; ++i)
        buffer[i] = static_cast<uint8_t>(testo[i]);
}

std::unique_ptr<toolbox::AISRecord> fnCopiaRecord(const toolbox::AISRecord& record) {
    auto copia = std::make_unique<toolbox::AISRecord>(record.Lunghezza());
    copia->ImpostaNumeroArchivio(record.NumeroArchivio());
    for (int i = 0; i < record.NumeroCampi(); ++i) {
        const toolbox::RecordField* f = const_cast<toolbox::AISRecord&>(record).Campo(i);
        copia->AggiungiCampo(f->Nome(), f->Tipo(), f->Offset(), f->Lunghezza(), f->Cifre(),
                             f->Decimali());
    }
    copia->ImpostaBuffer(record.Buffer());
    return copia;
}

bool fnCercaUltimoProgressivo(const toolbox::AISRecord& record, const std::string& nomeCampo) {
    const std::unique_ptr<toolbox::AISRecord> copia = fnCopiaRecord(record);
    std::size_t prefisso = 0;
    if (copia->NumeroCampi() > 0) {
        const std::string primo = copia->Campo(0)->Nome();
        for (const Genitore& g : genitori)
            if (primo == g.primoCampo) {
                if (toolbox::RecordField* p = copia->Campo(g.progressivo)) p->ImpostaIntero(0);
                prefisso = g.prefisso;
            }
    }
    const toolbox::RecordField* cercato = record.Campo(nomeCampo);
    const std::string valore = cercato != nullptr ? cercato->Valore() : std::string();
    const std::string_view genitore = std::string_view(record.Buffer()).substr(0, prefisso);
    for (int rc = copia->Requery(); rc == 0; rc = copia->MoveNext()) {
        if (std::string_view(copia->Buffer()).substr(0, prefisso) != genitore) return false;
        const toolbox::RecordField* f = copia->Campo(nomeCampo);
        if (f != nullptr && cercato != nullptr && f->Valore() == valore) return true;
    }
    return false;
}

}  // namespace kal::desk
