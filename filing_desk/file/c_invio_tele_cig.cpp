// The UniEmens-CIG flow of the file builder: a worker goes into the file only when one of the
// pay-data records of his month has UniEmens-CIG elements (unicig_r "UC" under the same month,
// or "UP" under the month after it), and his UniEmens-CIG sent flag is the one of the month under
// which they were found. The elements' direct payment travels in the event record that the
// template's event sections read.
#include <fmt/format.h>

#include "filing_desk/file/c_invio_tele.hpp"
#include "platform/base/messaggi.hpp"

namespace kal::desk {

namespace {

const toolbox::RecordField* campoDi(const toolbox::AISRecord& record, std::string_view nome) {
    return record.Campo(nome);
}

std::string testoDi(const toolbox::AISRecord& record, std::string_view nome) {
    const auto* campo = campoDi(record, nome);
    return campo != nullptr ? campo->Valore() : std::string();
}

long interoDi(const toolbox::AISRecord& record, std::string_view nome) {
    const auto* campo = campoDi(record, nome);
    return campo != nullptr ? campo->Intero() : 0;
}

void imposta(toolbox::AISRecord& record, std::string_view nome, std::string_view valore) {
    if (auto* campo = record.Campo(nome); campo != nullptr) campo->ImpostaValore(valore);
}

void impostaNumero(toolbox::AISRecord& record, std::string_view nome, long valore) {
    if (auto* campo = record.Campo(nome); campo != nullptr) campo->ImpostaIntero(valore);
}

// One field's value into another record's field of the same kind (amounts keep their decimals).
void copia(toolbox::AISRecord& destinazione, std::string_view nomeDestinazione,
           const toolbox::AISRecord& origine, std::string_view nomeOrigine) {
    auto* d = destinazione.Campo(nomeDestinazione);
    const auto* o = origine.Campo(nomeOrigine);
    if (d == nullptr || o == nullptr) return;
    if (o->Tipo() == static_cast<int>(toolbox::TipoRecordField::Decimale))
        d->ImpostaDecimale(o->Decimale());
    else
        d->ImpostaValore(o->Valore());
}

void mostraErrore(const std::string& testo, const std::string& titolo) {
    base::Messaggio m;
    m.genere = base::GenereMessaggio::Errore;
    m.testo = testo;
    m.titolo = titolo;
    base::servizioMessaggi().mostra(m);
}

// The direct-payment fields of a UniEmens-CIG element and their place in the event record.
constexpr std::pair<const char*, const char*> PAGAMENTO_DIRETTO[] = {
    {"TUCTIPO", "TECTIPO"},           {"TUCIDENT", "TECIDENT"},
    {"TUCIBAN", "TECIBAN"},           {"TUCCODSIN", "TECCODSIN"},
    {"TUCIMPASSFAM", "TECIMPASSFAM"}, {"TUCIMPANFDL79", "TECIMPANFDL79"},
    {"TUCIMPTRAPEN", "TECIMPTRAPEN"}, {"TUCDETLAV", "TECDETLAV"},
    {"TUCDETFAM", "TECDETFAM"}};

}  // namespace

bool cInvioTele::fnEsportaPagamentoDirettoCig(const xml::SezioneEsportazione* oSezione,
                                               const toolbox::AISRecord& paga, bool verifica,
                                               long& anno, long& mese) {
    const SegnoInCorso segno(inCorso("EventoCIG"));
    toolbox::AISArchivio arc;
    if (!arc.OpenTable(fmt::format("/usr/lav/{:04d}/unicig_r", m_lCodiceAzienda), 1, 1)) {
        mostraErrore(fmt::format("Errore <{}> in apertura archivio.", arc.ErroreIsam()), titolo());
        return false;
    }
    auto elemento = oPds_->RecordVuoto(37);
    if (elemento == nullptr) return false;
    elemento->ImpostaNumeroArchivio(arc.NumeroArchivio());
    toolbox::AISRecord* record37 = m_oExp->RecordMappa(37);
    toolbox::AISRecord* record16 = m_oExp->RecordMappa(16);
    const std::string matricola = testoDi(paga, "TRMATRINPS");
    const std::string codiceFiscale = testoDi(paga, "TRCFDIP");
    const long numero = interoDi(paga, "TRNUMELE");
    const long dataRetribuzione = interoDi(paga, "TRDATRET");
    bool trovato = false;
    for (const char lettera : {'C', 'P'}) {
        // "UC" elements under the pay data's own month; "UP" ones under the month after it.
        long annoElementi = interoDi(paga, "TRANNO");
        long meseElementi = interoDi(paga, "TRMESE");
        if (lettera == 'P' && ++meseElementi > 12) {
            meseElementi = 1;
            ++annoElementi;
        }
        const std::string tipo = std::string("U") + lettera;
        elemento->Svuota();
        imposta(*elemento, "UR_TIPO", tipo);
        impostaNumero(*elemento, "UR_ANNO", annoElementi);
        impostaNumero(*elemento, "UR_MESE", meseElementi);
        imposta(*elemento, "UR_POSIZIONE", matricola);
        imposta(*elemento, "UR_LAVORATORE", codiceFiscale);
        impostaNumero(*elemento, "UR_PROGRESSIVO", numero);
        impostaNumero(*elemento, "UR_PROGRESSIVO_2", dataRetribuzione);
        impostaNumero(*elemento, "UR_PROGRESSIVO_3", 0);
        for (int stato = elemento->Requery(); stato == 0; stato = elemento->MoveNext()) {
            if (testoDi(*elemento, "UR_TIPO") != tipo ||
                interoDi(*elemento, "UR_ANNO") != annoElementi ||
                interoDi(*elemento, "UR_MESE") != meseElementi ||
                testoDi(*elemento, "UR_POSIZIONE") != matricola ||
                testoDi(*elemento, "UR_LAVORATORE") != codiceFiscale ||
                interoDi(*elemento, "UR_PROGRESSIVO") != numero ||
                interoDi(*elemento, "UR_PROGRESSIVO_2") != dataRetribuzione)
                break;
            trovato = true;
            if (record37 != nullptr) {
                record37->Svuota();
                record37->ImpostaBuffer(elemento->Buffer());
            }
            if (record16 != nullptr) {
                // Every element of the flow is a direct payment, whatever it holds.
                imposta(*record16, "TECPAGDIR", "S");
                for (const auto& [daElemento, inEvento] : PAGAMENTO_DIRETTO)
                    copia(*record16, inEvento, *elemento, daElemento);
            }
            if (verifica) {
                if (anno != -1) anno = annoElementi;
                if (mese != -1) mese = meseElementi;
                return true;
            }
            if (oSezione != nullptr) esporta(oSezione->Nome(), 5);
        }
    }
    return trovato;
}

bool cInvioTele::fnEsistonoDatiUniemensCig(long& anno, long& mese) {
    // Every pay date and progressive of the worker's month.
    return fnScorriRetribuzioniLavoratore([&](const toolbox::AISRecord& paga) {
        return fnEsportaPagamentoDirettoCig(nullptr, paga, true, anno, mese);
    });
}

std::string cInvioTele::fnStatoInvioUniemensCig(long anno, long mese) {
    const std::string proprio = testoDi(*m_oRecMtele, "MTUCIGINVIATO");
    if (anno == interoDi(*m_oRecMtele, "MTANNO") && mese == interoDi(*m_oRecMtele, "MTMESE"))
        return proprio;
    toolbox::AISArchivio arc;
    if (!arc.OpenTable(fmt::format("/usr/lav/{:04d}/mtele", m_lCodiceAzienda), 1, 1)) {
        mostraErrore(fmt::format("Errore <{}> in apertura archivio <mtele>.", arc.ErroreIsam()),
                     titolo());
        return proprio;
    }
    auto record = oPds_->RecordVuoto(4);
    if (record == nullptr) return proprio;
    record->ImpostaNumeroArchivio(arc.NumeroArchivio());
    for (const char* nome : {"MTTR_PER", "MTMATRINPS", "MTCFDIP"})
        imposta(*record, nome, testoDi(*m_oRecMtele, nome));
    impostaNumero(*record, "MTNUMELE", interoDi(*m_oRecMtele, "MTNUMELE"));
    impostaNumero(*record, "MTANNO", anno);
    impostaNumero(*record, "MTMESE", mese);
    return record->Refresh() == 0 ? testoDi(*record, "MTUCIGINVIATO") : proprio;
}

void cInvioTele::sbSegnaUniemensCigInviata(long anno, long mese) {
    if (anno == interoDi(*m_oRecMtele, "MTANNO") && mese == interoDi(*m_oRecMtele, "MTMESE")) {
        sbSegnaDenunciaInviata();
        return;
    }
    // The month the elements were filed under: its record is marked with the company's other
    // flags once the file is saved; a month without his record marks nothing.
    DenunciaDaSegnare d{m_lCodiceAzienda,
                        testoDi(*m_oRecMtele, "MTTR_PER"),
                        anno,
                        mese,
                        testoDi(*m_oRecMtele, "MTMATRINPS"),
                        testoDi(*m_oRecMtele, "MTCFDIP"),
                        interoDi(*m_oRecMtele, "MTNUMELE"),
                        "MTUCIGINVIATO",
                        true};
    sbAccodaDaSegnare(std::move(d));
}

}  // namespace kal::desk
