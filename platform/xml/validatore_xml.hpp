#pragma once
// ValidatoreXml: the check of one XML file against an XML Schema, told as it runs through the
// events of a listener: each element as the check reaches it, each message with its kind, line
// and element, and the failures that stop the check (a file or a schema that cannot be read).
//
// The file is read from the local disk only: nothing is fetched from the network, entities are
// not expanded and a document carrying a DOCTYPE declaration (which no declaration file has) is
// refused, so that a file from outside cannot make the check read other files or grow without
// bound.

#include <string>

namespace kal::xml {

struct MessaggioValidazioneXml {
    bool errore = true;  // false for an information
    int tipo = 0;        // 1 error, 2 fatal error, 3 warning
    int linea = 0;
    int colonna = 0;  // not known: 0
    std::string nomeElemento;
    std::string valoreElemento;  // the element's text when it holds only text
    std::string testo;
};

class AscoltatoreValidazioneXml {
  public:
    virtual ~AscoltatoreValidazioneXml() = default;
    virtual void OnTagStart(const std::string& NomeTag) = 0;
    virtual void OnMsg(const MessaggioValidazioneXml& oXVInfo) = 0;
    // 1 the file cannot be read, 2 the file is refused, 3 the schema cannot be read, 4 the schema
    // is not valid.
    virtual void OnError(int CodErr, const std::string& ErrMsg) = 0;
};

class ValidatoreXml {
  public:
    // The check's state: not run, stopped by a failure, file not valid, file valid.
    static constexpr int STATO_NON_ESEGUITA = 0;
    static constexpr int STATO_INTERROTTA = 1;
    static constexpr int STATO_NON_VALIDO = 2;
    static constexpr int STATO_VALIDO = 3;

    void FileSchema(const std::string& percorso) { schema_ = percorso; }
    void Namespace(const std::string& spazio) { namespace_ = spazio; }
    void FileXml(const std::string& percorso) { file_ = percorso; }
    void Ascoltatore(AscoltatoreValidazioneXml* ascoltatore) { ascoltatore_ = ascoltatore; }

    // Runs the check; true when it ran to its end (valid or not).
    bool Valida();

    int Stato() const { return stato_; }
    int Errori() const { return errori_; }
    int ErroriFatali() const { return erroriFatali_; }
    int Anomalie() const { return anomalie_; }

  private:
    std::string schema_, namespace_, file_;
    AscoltatoreValidazioneXml* ascoltatore_ = nullptr;
    int stato_ = STATO_NON_ESEGUITA;
    int errori_ = 0, erroriFatali_ = 0, anomalie_ = 0;
};

}  // namespace kal::xml
