#pragma once

// The petting view's four posts, each with its usage report: the text of the remote
// configuration, the file and the request code its result comes back with. Twitter's report
// and the day's bonus come with its result.
class FureaiShare {
public:
    static void postFacebook();
    static void postInstagram();
    static void postLine();
    static void postTwitter();

    FureaiShare() = delete;
};
