#include "core/records/record_group.hpp"

#include <vector>

namespace quiz {

bool writeRecordGroup(FileSystem& fs, long long n, std::initializer_list<RecordWrite> writes) {
    struct Earlier {
        const RecordWrite* write;
        std::vector<std::uint8_t> bytes;
        bool known;
    };
    std::vector<Earlier> done;
    for (const RecordWrite& w : writes) {
        const RecordFile file(fs, w.path, w.bytes.size());
        Earlier earlier{&w, std::vector<std::uint8_t>(w.bytes.size()), false};
        earlier.known = file.read(n, earlier.bytes);
        if (!file.write(n, w.bytes)) {
            for (const Earlier& e : done)
                if (e.known)
                    RecordFile(fs, e.write->path, e.bytes.size()).write(n, e.bytes);
            return false;
        }
        done.push_back(std::move(earlier));
    }
    return true;
}

} // namespace quiz
