#pragma once
// The two callbacks a look-up view hands its records and lines to: a record filter, asked for
// every record read whether it is listed, and a line filler, asked for every line shown so that it
// can write the extra display columns after the record image.

#include <string>

namespace kal::toolbox {
class AISRecord;
}

namespace kal::desk {

class IRecordRead {
  public:
    virtual ~IRecordRead() = default;
    // 1 lists the record, 0 skips it. The filter may rewrite the record's buffer; the archive
    // itself is never written.
    virtual int OnRecordRead(toolbox::AISRecord& record) = 0;
};

class IFillLineNotify {
  public:
    virtual ~IFillLineNotify() = default;
    // Changes characters of the line in place.
    virtual void OnFillLine(std::string& Buffer) = 0;
};

}  // namespace kal::desk
